#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "levels/level_layout.h"

namespace levels_tool {

// Questions that the statements about a whole pack ask of its records. Each *_fault function
// returns empty text when the records keep the statement, else what breaks it, naming levels.

using Records = std::vector<const levels::LevelLayout*>;
using Measure = std::function<int(const levels::LevelLayout&)>;

int holders_of(const levels::LevelLayout& r);
int no_obj_of(const levels::LevelLayout& r);
int touch_of(const levels::LevelLayout& r);  // -1 for a record without counts
int size_sum_of(const levels::LevelLayout& r);

// A table "value: levels with that value", e.g. holders per level: the records hold exactly as
// many levels with each value as the table says, and none with a value the table lacks.
using Histogram = std::vector<std::pair<int, int>>;
std::string histogram_fault(const Records& records, const Measure& measure, const Histogram& table);
// "14:1 15:2 ..." for the name of a line.
std::string histogram_text(const Histogram& table);

// The levels whose measure passes `selects` are exactly those named, each with the value named
// beside it (-1: any value).
std::string selected_fault(const Records& records, const Measure& measure,
                           const std::function<bool(int)>& selects,
                           const std::vector<std::pair<int, int>>& named);
// The same with any value at each named level.
std::string selected_fault(const Records& records, const Measure& measure,
                           const std::function<bool(int)>& selects,
                           std::initializer_list<int> named);

// Level `level_num` has the value `value`, and no record has more (`most`) or less (least).
std::string extreme_at_fault(const Records& records, const Measure& measure, int level_num,
                             int value, bool most);

// Whether `levels` holds n; the levels as "12, 32".
bool contains(const std::vector<int>& levels, int n);
std::string list_text(const std::vector<int>& levels);

// The first few faults joined by "; ", with how many more there are.
std::string join_faults(const std::vector<std::string>& faults);

// The mean of `measure` over the records lies in low..high (both included).
std::string mean_fault(const Records& records, const Measure& measure, double low, double high);

}  // namespace levels_tool
