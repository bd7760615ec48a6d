#pragma once

#include <string>

namespace rt {

// Leaving the game for the outside: a browser window, the store's rating prompt.
class Links {
 public:
  virtual ~Links() = default;
  virtual void open_url(const std::string& url, const std::string& target) = 0;
  virtual void rating_prompt(const std::string& message, const std::string& accept,
                             const std::string& decline, const std::string& store_link) = 0;
};

}  // namespace rt
