/*
 * Reads the options of `generate`, has the generator make the records, and writes them as two
 * level files split at level 200. Options, directories and records are all settled before the
 * first write, so a failure up to that point leaves the level files alone. Malformed input ends
 * with kExitBadInput, a failed generation or write with kExitFailed.
 */
#include <charconv>
#include <filesystem>
#include <string>

#include "runtime/storage/disk_file_store.h"
#include "tools/levels/commands.h"
#include "tools/levels/generator/generate.h"
#include "tools/levels/generator/level_text.h"
#include "tools/levels/shown_text.h"

namespace levels_tool {

namespace {

// The whole text must be digits: from_chars takes no minus sign for an unsigned type, reports an
// error for empty text or a number over 64 bits, and stops early at "12x", which the end test
// refuses.
bool read_number(std::string_view text, std::uint64_t& value) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc{} && end == text.data() + text.size();
}

// The recorded command carries the pack and the seed only, not the thread count or directory. Seed
// 7 without a pack gives `toffelix-levels generate --seed 7`.
std::vector<std::string> header(const std::string& first_line,
                                const generator::GenerateOptions& options) {
  std::string command = "toffelix-levels generate";
  if (options.only) command += std::string(" --pack ") + options.only->name;
  command += " --seed " + std::to_string(options.seed);
  return {first_line,
          "",
          "Written by `" + command + "` (run from the repository's root). Levels 1-11 and",
          "the telling boards are kept as they were written by hand; every other board was planned",
          "to keep its pack's tables and searched to keep its plan, with the exact solver as the",
          "judge. `toffelix-levels verify` checks every stated property. Change a pack with",
          "`generate --pack NAME --seed S`, or edit a record by hand and run verify.",
          "",
          "Format: see docs/levels.md. '#' is a no_obj, '1' to '4' a holder of that size."};
}

}  // namespace

int generate_command(Args args, std::ostream& out, std::ostream& err) {
  generator::GenerateOptions options;
  std::filesystem::path dir = "levels";
  bool dry_run = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view a = args[i];
    // An option that needs a value but stands last matches no branch below and ends in the final
    // else, hence "incomplete" in its message.
    bool has_value = i + 1 < args.size();
    if (a == "--dry-run") {
      dry_run = true;
    } else if (a == "--seed" && has_value) {
      // The increment consumes the value, so the loop does not read it as an option, and args[i]
      // in the message is then the value itself. The other options with values work the same way.
      if (!read_number(args[++i], options.seed))
        return bad_input(err, "--seed takes a whole number, not '" + shown_text(args[i]) + "'");
    } else if (a == "--threads" && has_value) {
      // Read at 64 bits and range-checked before the cast, so a huge number is refused instead of
      // being cut down to a small int.
      std::uint64_t n = 0;
      if (!read_number(args[++i], n) || n < 1 || n > 256)
        return bad_input(err, "--threads takes 1 to 256, not '" + shown_text(args[i]) + "'");
      options.threads = static_cast<int>(n);
    } else if (a == "--pack" && has_value) {
      options.only = generator::pack_named(args[++i]);
      if (!options.only)
        return bad_input(err, "--pack takes muffin, biscuit, pie or popcorn, not '" +
                                  shown_text(args[i]) + "'");
    } else if (a == "--levels-dir" && has_value) {
      dir = std::string(args[++i]);
    } else {
      return bad_input(err, "generate: unknown or incomplete option '" + shown_text(a) + "'");
    }
  }
  // Tested before the generator starts, so a wrong directory is reported at once. A dry run writes
  // no file and skips the test.
  if (!dry_run && (!std::filesystem::is_directory(dir / "block1_199") ||
                   !std::filesystem::is_directory(dir / "block200_400")))
    return bad_input(err, "generate: '" + shown_text(dir.string()) +
                              "' holds no level files (run from the repository's root or give "
                              "--levels-dir)");
  // Progress goes to `err`, which keeps it out of the level text a dry run prints on `out`.
  options.progress = &err;
  options.final_check = generator::keeps_shapes;
  options.preference = generator::random_win_share;
  options.candidates = 2;
  std::string error;
  auto records = generator::generate_content(options, error);
  // The arguments were well formed, so this is kExitFailed rather than kExitBadInput.
  if (!records) {
    err << "toffelix-levels: generate: " << error << " (no file written)\n";
    return kExitFailed;
  }
  std::vector<levels::LevelLayout> first, second;
  // Level 199 goes to the first file and level 200 to the second, as the directory names and the
  // headers say. Each file keeps the order in which the records are iterated.
  for (const auto& [level, r] : *records) (level < 200 ? first : second).push_back(r);
  std::string a = generator::level_file_text(
      header("Levels 1-199: the Muffin pack (1-100) and the Biscuit pack up to level 199.",
             options),
      first);
  std::string b = generator::level_file_text(
      header("Levels 200-400: level 200, the Pie pack (201-300) and the Popcorn pack (301-400).",
             options),
      second);
  if (dry_run) {
    out << a << b;
    return kExitOk;
  }
  // Both files are made before either is written, and each replaces its old one whole.
  rt::DiskFileStore one(dir / "block1_199"), two(dir / "block200_400");
  // The second write is tried only once the first has succeeded.
  if (!one.write("levels.txt", a) || !two.write("levels.txt", b)) {
    err << "toffelix-levels: generate: could not write the level files in '"
        << shown_text(dir.string()) << "'\n";
    return kExitFailed;
  }
  out << "wrote " << first.size() + second.size() << " records to " << dir.string() << "\n";
  return kExitOk;
}

}  // namespace levels_tool
