#pragma once

#include <functional>
#include <string>
#include <vector>

namespace rt {

class World;
struct ObjectType;

// A room: the instances it starts with, in creation order, and its creation code, which runs
// after they have all been created.
struct Room {
  struct Placement {
    const ObjectType* type;
    double x = 0, y = 0;
  };
  std::string name;
  int width = 480, height = 800;
  std::vector<Placement> instances;
  std::function<void(World&)> creation_code;
};

}  // namespace rt
