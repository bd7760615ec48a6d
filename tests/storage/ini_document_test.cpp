/*
 * Checks the INI reader and writer through strings alone: a test parses a text or fills a document
 * with set, then looks values up, serializes the document, or does both. Tables of cases drive the
 * parsing, number and refusal checks. The rules meet in a round trip: set turns down names and
 * values that would not read back as given, and a parsed document must come back equal after being
 * written and parsed again. The last test holds the parser to that with random texts.
 */
#include "runtime/storage/ini_document.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using rt::IniDocument;

// One question put to a parsed document. An expected nullopt means the key is absent, which is not
// the same as "", the answer for a key present with nothing after its equals sign.
struct Lookup {
  const char* section;
  const char* key;
  std::optional<std::string> expected;
};

struct ParseCase {
  const char* name;
  // A std::string, since one case has a zero byte that would end a C string early. Its explicit
  // length 10 is the 6 bytes up to and including "x=" plus the 4 bytes of the value, leaving out
  // the final line break.
  std::string text;
  std::vector<Lookup> lookups;
};

// Lookups expecting nullopt matter as much as the others: they show where a dropped line must not
// turn up. With "[a]", "[b", "[]" and "[c]", each broken header closes the section before it, so y
// and z are lost instead of landing in a, and reading resumes at "[c]".
const std::vector<ParseCase> kParseCases = {
    {"plain",
     "[level]\nlevel=12\n[points]\npoints=340\n",
     {{"level", "level", "12"}, {"points", "points", "340"}, {"level", "points", std::nullopt}}},
    {"crlf and lone cr", "[a]\r\nx=1\ry=2\r\n", {{"a", "x", "1"}, {"a", "y", "2"}}},
    {"no final line break", "[a]\nx=1", {{"a", "x", "1"}}},
    {"blanks trimmed", "  [ a ]  \n\t x \t=  one two  \n", {{"a", "x", "one two"}}},
    {"byte order mark", "\xEF\xBB\xBF[de]\nPlay=Spielen\n", {{"de", "Play", "Spielen"}}},
    {"comments and junk skipped",
     "; note\n[a]\n# x=9\njunk line\nx=1\n=nokey\n",
     {{"a", "x", "1"}, {"a", "# x", std::nullopt}, {"a", "", std::nullopt}}},
    {"keys before any section belong to none",
     "x=1\n[a]\ny=2\n",
     {{"a", "x", std::nullopt}, {"a", "y", "2"}}},
    {"keys under a broken header are skipped",
     "[a]\nx=1\n[b\ny=2\n[]\nz=3\n[c]\nw=4\n",
     {{"a", "x", "1"},
      {"a", "y", std::nullopt},
      {"a", "z", std::nullopt},
      {"b", "y", std::nullopt},
      {"c", "w", "4"}}},
    {"text after the closing bracket breaks the header",
     "[a] more\nx=1\n",
     {{"a", "x", std::nullopt}}},
    {"value keeps later equals signs", "[a]\nx=b=c\n", {{"a", "x", "b=c"}}},
    {"empty value", "[a]\nx=\n", {{"a", "x", ""}}},
    {"duplicate key: last wins", "[a]\nx=1\nx=2\n", {{"a", "x", "2"}}},
    {"repeated section continues",
     "[a]\nx=1\n[b]\ny=2\n[a]\nz=3\n",
     {{"a", "x", "1"}, {"a", "z", "3"}, {"b", "y", "2"}}},
    {"key with a colon is skipped", "[a]\nx:y=1\n", {{"a", "x:y", std::nullopt}}},
    {"names are case sensitive",
     "[Lists]\nKey=1\n",
     {{"Lists", "Key", "1"}, {"lists", "Key", std::nullopt}, {"Lists", "key", std::nullopt}}},
    {"binary bytes survive",
     std::string("[a]\nx=\x01\xff\0z\n", 10),
     {{"a", "x", std::string("\x01\xff\0z", 4)}}},
};

TEST(IniDocumentParse, ReadsWhatItCanAndSkipsTheRest) {
  for (const ParseCase& c : kParseCases) {
    IniDocument doc = IniDocument::parse(c.text);
    for (const Lookup& l : c.lookups) {
      EXPECT_EQ(doc.text(l.section, l.key), l.expected)
          << c.name << ": [" << l.section << "] " << l.key;
    }
  }
}

// Stray lines after a key line are kept with it for joined_text, and for nothing else.
TEST(IniDocumentParse, StrayLinesAfterAKeyLineAreJoinedToItOnRequest) {
  // The joined text puts one blank between non-empty pieces: "1", "2" and "3" give "1 2 3" however
  // many line breaks, empty lines or comments lie between. An empty value adds no leading blank,
  // so "x=" followed by ",2" gives ",2".
  const struct {
    const char* name;
    std::string text;
    std::optional<std::string> text_of_x, joined_x;
  } cases[] = {
      {"none", "[a]\nx=1,2\n", "1,2", "1,2"},
      {"one line break", "[a]\nx=1,2\n3,4\n", "1,2", "1,2 3,4"},
      {"CR, CRLF, empty lines and comments between",
       "[a]\rx=1\r\n2\r\r\n; note\n\n3\n",
       "1",
       "1 2 3"},
      {"an empty value", "[a]\nx=\n,2\n", "", ",2"},
      {"a key line ends it", "[a]\nx=1\ny=5\n2\n", "1", "1"},
      {"a section line ends it", "[a]\nx=1\n[b]\n2\n", "1", "1"},
      {"the last of a repeated key", "[a]\nx=1\n2\nx=3\n", "3", "3"},
      {"none before the first key", "[a]\n2\nx=1\n", "1", "1"},
      {"under a broken section", "[a]\nx=1\n[b\ny=2\n3\n", "1", "1"},
  };
  for (const auto& c : cases) {
    IniDocument doc = IniDocument::parse(c.text);
    EXPECT_EQ(doc.text("a", "x"), c.text_of_x) << c.name;
    EXPECT_EQ(doc.joined_text("a", "x"), c.joined_x) << c.name;
    // They are not written back: the written text has no stray lines.
    EXPECT_EQ(IniDocument::parse(doc.serialize()).joined_text("a", "x"), c.text_of_x) << c.name;
  }
  // An absent key stays nullopt here too, not an empty text.
  EXPECT_EQ(IniDocument::parse("[a]\nx=1\n").joined_text("a", "y"), std::nullopt);
}

TEST(IniDocumentParse, DuplicatesKeepTheirFirstPlace) {
  IniDocument doc = IniDocument::parse("[a]\nx=1\ny=2\nx=3\n[b]\nk=v\n[a]\nz=4\n");
  // The later x=3 replaces the value but x stays ahead of y, and the second [a] adds z to the
  // first one, so section b moves to the end.
  EXPECT_EQ(doc.serialize(), "[a]\nx=3\ny=2\nz=4\n\n[b]\nk=v\n");
}

TEST(IniDocumentNumber, StrictWholeNumbersElseFallback) {
  // A leading sign is accepted, but anything left over after the digits rejects the whole value:
  // "12abc" gives the fallback, not 12. The twenty-digit number is beyond what 64 bits hold and
  // must fall back rather than wrap or clamp.
  IniDocument doc = IniDocument::parse(
      "[n]\nplain=42\nneg=-3\nplus=+5\nword=abc\ntrailing=12abc\nfraction=1.5\n"
      "inner=1 2\nhuge=99999999999999999999\nempty=\n");
  struct Case {
    const char* key;
    std::int64_t expected;
  };
  const Case cases[] = {{"plain", 42},    {"neg", -3},      {"plus", 5},   {"word", -1},
                        {"trailing", -1}, {"fraction", -1}, {"inner", -1}, {"huge", -1},
                        {"empty", -1},    {"missing", -1}};
  for (const Case& c : cases) EXPECT_EQ(doc.number("n", c.key, -1), c.expected) << c.key;
  // The key exists in section n, so this shows that the section must match as well, and that the
  // fallback is the caller's own.
  EXPECT_EQ(doc.number("nosection", "plain", 7), 7);
}

TEST(IniDocumentSet, KeepsOrderOfFirstAppearance) {
  IniDocument doc;
  EXPECT_TRUE(doc.set("level", "level", "1"));
  EXPECT_TRUE(doc.set("points", "points", "0"));
  EXPECT_TRUE(doc.set("level", "level", "5"));
  // Section level gains a key after points was begun; it must join the existing section, and an
  // empty value is allowed.
  EXPECT_TRUE(doc.set("level", "extra", ""));
  EXPECT_EQ(doc.serialize(), "[level]\nlevel=5\nextra=\n\n[points]\npoints=0\n");
  EXPECT_EQ(IniDocument::parse(doc.serialize()), doc);
}

TEST(IniDocumentSet, RefusesWhatCouldNotBeReadBack) {
  struct Case {
    const char* section;
    const char* key;
    const char* value;
  };
  // Each entry would change on the way back. For example, key "k=j" with value "v" would be read
  // as key k with value "j=v", " v" would lose its blank, and ";k" would become a comment.
  const Case refused[] = {
      {"", "k", "v"},     {" a", "k", "v"}, {"a]", "k", "v"},  {"[a", "k", "v"},
      {"a\nb", "k", "v"}, {"a", "", "v"},   {"a", "k ", "v"},  {"a", "k=j", "v"},
      {"a", "k:j", "v"},  {"a", "[k", "v"}, {"a", ";k", "v"},  {"a", "#k", "v"},
      {"a", "k\rj", "v"}, {"a", "k", " v"}, {"a", "k", "v\t"}, {"a", "k", "v\nw"},
      {"a", "k", "v\rw"},
  };
  for (const Case& c : refused) {
    // A new document for each case, so that the emptiness check below speaks for this refusal
    // alone.
    IniDocument doc;
    EXPECT_FALSE(doc.set(c.section, c.key, c.value))
        << '[' << c.section << "] " << c.key << '=' << c.value;
    EXPECT_TRUE(doc.empty());
  }
}

// Texts made of the pieces that matter to the parser, so that sections, keys, comments and
// damage all turn up often; whatever they parse to must write out and parse back the same.
TEST(IniDocumentRoundTrip, ParsedDocumentsWriteBackTheSame) {
  // The zero byte needs the count form, as a literal would give an empty string. The two whole
  // lines at the end make valid sections and keys more frequent than single characters would.
  const std::vector<std::string> pieces = {"[",
                                           "]",
                                           "=",
                                           ":",
                                           ";",
                                           "#",
                                           " ",
                                           "\t",
                                           "\n",
                                           "\r",
                                           "\r\n",
                                           "a",
                                           "B",
                                           "0",
                                           "-",
                                           "\xEF\xBB\xBF",
                                           std::string(1, '\0'),
                                           "\xff",
                                           "[s]\n",
                                           "k=v\n"};
  // The fixed seed gives the same texts on every run, so a failure can be repeated.
  std::mt19937 random(12345);
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    // From 0 to 39 pieces; the empty text must survive the round trip too.
    int length = static_cast<int>(random() % 40);
    for (int i = 0; i < length; ++i) text += pieces[random() % pieces.size()];
    IniDocument first = IniDocument::parse(text);
    std::string written = first.serialize();
    IniDocument second = IniDocument::parse(written);
    ASSERT_EQ(second, first) << testing::PrintToString(text);
    // The written form must be settled after one pass, byte for byte, besides the documents being
    // equal.
    ASSERT_EQ(second.serialize(), written) << testing::PrintToString(text);
  }
}

}  // namespace
