#pragma once

#include <string>

namespace rt {

// Advertising network A: interstitials and a banner.
class AdNetworkA {
 public:
  virtual ~AdNetworkA() = default;
  virtual void start(const std::string& interstitial_unit) = 0;
  virtual void show_interstitial() = 0;
  virtual void add_banner(const std::string& banner_unit, int kind, int x, int y) = 0;
  virtual void remove_banner() = 0;
};

// Advertising network B: interstitials, with pages it can cache ahead.
class AdNetworkB {
 public:
  virtual ~AdNetworkB() = default;
  virtual void start(const std::string& app_id, const std::string& app_signature) = 0;
  virtual void cache_interstitial() = 0;
  virtual void cache_more_apps() = 0;
  virtual void cache_rewarded_video() = 0;
  virtual void show_interstitial() = 0;
};

}  // namespace rt
