/*
 * Reads the text of a level file into a list of records. Parser::run cuts the text into lines and
 * read_line stores each field in the pending record; the next 'level' line, or the end of the
 * text, makes finish_record build the board and move the layout to records_. The first fault ends
 * the run: fail() keeps the message with its line number, and its false travels back up to run.
 * Since run moves the results out of the parser, parse_levels makes a new one for each call.
 */
#include "levels/level_file.h"

#include <charconv>
#include <map>

#include "levels/grid_text.h"

namespace levels {

namespace {

// The text of one record while its lines are read; it becomes a LevelLayout once the next record
// begins, when every field is known, so that the fields may stand in any order.
struct PendingRecord {
  int line = 0;
  LevelLayout layout;
  // The transparent std::less<> lets a string_view key be looked up without building a string.
  std::map<std::string, int, std::less<>> field_lines;  // field name -> line it stood on
  std::string grid, order;
  int first_row = 0;
};

// The words are views into the line, so whatever must outlive the parse is copied into a string by
// read_line and read_extra.
std::vector<std::string_view> split_words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
    const std::size_t start = at;
    while (at < line.size() && line[at] != ' ' && line[at] != '\t') ++at;
    if (at > start) words.push_back(line.substr(start, at - start));
  }
  return words;
}

bool read_whole_number(std::string_view word, int& value) {
  if (word.empty() || word[0] < '0' || word[0] > '9') return false;
  auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The number must fill the whole word: "12a" stops at the 'a' and is refused, as is a value too
  // large for int.
  return ec == std::errc() && ptr == word.data() + word.size();
}

bool is_name(std::string_view word) {
  if (word.empty()) return false;
  for (char c : word) {
    const bool ok =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}

// A word as it may be quoted in a message: cut short and with control bytes replaced.
std::string quoted(std::string_view word) {
  std::string text(word.substr(0, 24));
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) c = '?';
  return "'" + text + (word.size() > 24 ? "...'" : "'");
}

std::string at_line(int line) { return "line " + std::to_string(line) + ": "; }

class Parser {
 public:
  std::optional<std::vector<LevelLayout>> run(std::string_view text, std::string& error) {
    int line_number = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
      std::size_t end = text.find('\n', start);
      if (end == std::string_view::npos) end = text.size();
      std::string_view line = text.substr(start, end - start);
      // Files with CRLF line ends would otherwise leave the '\r' on the last word, and "7\r" is no
      // whole number.
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      ++line_number;
      if (!read_line(line_number, line)) {
        error = std::move(error_);
        return std::nullopt;
      }
      if (end == text.size()) break;
      start = end + 1;
    }
    // No 'level' line follows the last record, so it is closed here.
    if (!finish_record()) {
      error = std::move(error_);
      return std::nullopt;
    }
    return std::move(records_);
  }

 private:
  bool fail(int line, const std::string& message) {
    error_ = at_line(line) + message;
    return false;
  }

  bool read_line(int line, std::string_view text) {
    const auto words = split_words(text);
    // Only a ';' that opens the line makes a comment. In "touch 3 ; note" the rest counts as
    // further words, and the line fails for having more than one value.
    if (words.empty() || words[0][0] == ';') return true;
    const std::string_view key = words[0];
    if (key == "level") return start_record(line, words);
    if (!pending_) return fail(line, quoted(key) + " stands before the first 'level' line");
    // 'extra' may repeat, so it skips the duplicate check and is never entered in field_lines.
    if (key != "extra") {
      const auto known = {"first_row", "grid", "order", "candy_num", "touch", "locks_input"};
      bool is_known = false;
      for (const char* k : known) is_known = is_known || key == k;
      if (!is_known) return fail(line, "unknown field " + quoted(key));
      const auto seen = pending_->field_lines.find(key);
      if (seen != pending_->field_lines.end())
        return fail(line, "second '" + std::string(key) + "' for level " +
                              std::to_string(pending_->layout.level_num) + " (first at line " +
                              std::to_string(seen->second) + ")");
      // finish_record relies on this entry both to know that the field was given and to name its
      // line in a message.
      pending_->field_lines.emplace(std::string(key), line);
    }
    if (key == "locks_input") {
      if (words.size() != 1) return fail(line, "'locks_input' takes no value");
      pending_->layout.locks_input = true;
      return true;
    }
    if (key == "order") {
      // The cells may be written with spaces inside the brackets; take the rest of the line.
      const std::size_t at = text.find("order") + 5;
      pending_->order = std::string(text.substr(at));
      std::string message;
      // The cells are parsed here just to report bad syntax at once; finish_record parses them
      // again when the board is known.
      if (!parse_order(pending_->order, message)) return fail(line, message);
      return true;
    }
    if (key == "extra") return read_extra(line, words);
    if (words.size() != 2) return fail(line, "'" + std::string(key) + "' takes exactly one value");
    if (key == "grid") {
      // The grid is only stored, because first_row may still follow on a later line.
      pending_->grid = std::string(words[1]);
      return true;
    }
    int value = 0;
    if (!read_whole_number(words[1], value))
      return fail(line, "'" + std::string(key) + "' needs a whole number, not " + quoted(words[1]));
    if (key == "first_row") pending_->first_row = value;
    if (key == "candy_num") pending_->layout.candy_num = value;
    if (key == "touch") pending_->layout.touch = value;
    return true;
  }

  bool start_record(int line, const std::vector<std::string_view>& words) {
    // The previous record must be finished first, as the emplace below would overwrite it.
    if (!finish_record()) return false;
    int number = 0;
    if (words.size() != 2 || !read_whole_number(words[1], number) || number < 1 ||
        number > kLastLevel)
      return fail(line, "'level' needs one level number from 1 to " + std::to_string(kLastLevel) +
                            (words.size() > 1 ? ", not " + quoted(words[1]) : std::string()));
    // Numbers are compared with the whole text so far, so records may come in any order but not
    // twice.
    const auto seen = level_lines_.find(number);
    if (seen != level_lines_.end())
      return fail(line, "level " + std::to_string(number) + " is given twice (first at line " +
                            std::to_string(seen->second) + ")");
    level_lines_.emplace(number, line);
    pending_.emplace();
    pending_->line = line;
    pending_->layout.level_num = number;
    return true;
  }

  bool read_extra(int line, const std::vector<std::string_view>& words) {
    Extra extra;
    // Five words are accepted only with the keyword in fourth place. With the keyword but no
    // sprite there are four words, and the line fails because the keyword is read as y.
    const bool placed_by_sprite = words.size() == 5 && words[3] == "above_bottom_of";
    if (!(words.size() == 4 || placed_by_sprite))
      return fail(line, "'extra' takes KIND X Y or KIND X above_bottom_of SPRITE");
    if (!is_name(words[1])) return fail(line, "extra kind " + quoted(words[1]) + " is no name");
    extra.kind = std::string(words[1]);
    if (!read_whole_number(words[2], extra.x))
      return fail(line, "extra x needs a whole number, not " + quoted(words[2]));
    if (placed_by_sprite) {
      if (!is_name(words[4])) return fail(line, "sprite " + quoted(words[4]) + " is no name");
      extra.above_bottom_of = std::string(words[4]);
    } else if (!read_whole_number(words[3], extra.y)) {
      return fail(line, "extra y needs a whole number, not " + quoted(words[3]));
    }
    pending_->layout.extras.push_back(std::move(extra));
    return true;
  }

  // Falls back to the record's 'level' line when the field was not given.
  int field_line(std::string_view key) const {
    const auto it = pending_->field_lines.find(key);
    return it == pending_->field_lines.end() ? pending_->line : it->second;
  }

  bool finish_record() {
    // Nothing is pending at the first 'level' line, nor at the end of a text without records,
    // which yields an empty list.
    if (!pending_) return true;
    PendingRecord& p = *pending_;
    const bool has_grid = p.field_lines.contains("grid");
    const std::string level = "level " + std::to_string(p.layout.level_num);
    if (!has_grid) {
      for (const char* key : {"first_row", "order"})
        if (p.field_lines.contains(key))
          return fail(field_line(key), level + " has '" + key + "' but no 'grid'");
    } else {
      if (!p.field_lines.contains("first_row"))
        return fail(field_line("grid"), level + " has a 'grid' but no 'first_row'");
      std::string message;
      // The range of first_row is checked in this call as well, so a first_row of 9 is reported at
      // the line of the grid.
      auto pieces = parse_grid_cells(p.grid, p.first_row, message);
      if (!pieces) return fail(field_line("grid"), message);
      // The steps of parse_grid are called one by one here so that a fault in the order is
      // reported at its own line.
      if (p.field_lines.contains("order")) {
        const auto cells = parse_order(p.order, message);
        if (cells) pieces = apply_order(*pieces, *cells, message);
        // Both are tested because, when the cells fail to parse, `pieces` still holds the board in
        // column order.
        if (!cells || !pieces) return fail(field_line("order"), message);
      }
      p.layout.pieces = std::move(*pieces);
    }
    records_.push_back(std::move(p.layout));
    // `p` refers into pending_, so the layout has to be moved out before this reset.
    pending_.reset();
    return true;
  }

  std::optional<PendingRecord> pending_;
  std::map<int, int> level_lines_;  // level number -> line of its 'level' line
  std::vector<LevelLayout> records_;
  std::string error_;
};

}  // namespace

std::optional<std::vector<LevelLayout>> parse_levels(std::string_view text, std::string& error) {
  return Parser().run(text, error);
}

}  // namespace levels
