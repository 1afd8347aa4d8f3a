#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "fitdata/Catalogue.h"
#include "tests/support/FitDataLines.h"

namespace {

using Items = std::vector<std::string>;

using namespace fitdata_lines;

struct CatalogueCase {
  const char* name;
  Items lines;
  FitSystem system;
  Items sizeRanges;
  Items classes;
};

TEST(BuildCatalogue, ListsWhatTheAdmittedSectionsHold) {
  using enum FitSystem;
  const CatalogueCase cases[] = {
      {"every system admits its own section",
       {Description(kHole, "\"[H7] | H7 (Bohrung H7) 1\"\t\"[H7/g6] | H7 | g6 (B) 2\""),
        Data(kHole, "1\t3\t+10\t0"), Data(kHole, "3\t6\t+12\t0"),
        Description(kShaft, "[G7/h6] x (y) 2"), Data(kShaft, "6\t10"),
        Description(kParts, "[a11] x (y) 1\t[js5] x (y) 1"), Data(kParts, "10\t18")},
       HoleBasis,
       {"1-3", "3-6"},
       {"H7", "H7/g6"}},
      {"shaft basis",
       {Description(kHole, "[H7]"), Data(kHole, "1\t3"), Description(kShaft, "[G7/h6]"),
        Data(kShaft, "6\t10")},
       ShaftBasis,
       {"6-10"},
       {"G7/h6"}},
      {"standard parts title in code page 1252",
       {Description(kParts, "[a11] x (y) 1\t[js5] x (y) 1"), Data(kParts, "10\t18")},
       StandardParts,
       {"10-18"},
       {"a11", "js5"}},
      {"two description lines of one title: both, upper first, duplicates kept",
       {Description(kHole, "[H7][H8]"), Data(kHole, "1\t3"), Description(kHole, "[H9][H7]"),
        Data(kHole, "1\t3")},
       HoleBasis,
       {"1-3", "1-3"},
       {"H7", "H8", "H9", "H7"}},
      {"a data line counts only under a description line of its own title",
       {Data(kHole, "0\t1"), Description(kShaft, "[G7]"), Data(kHole, "1\t3"),
        Description(kHole, "[H7]"), Data(kHole, "3\t6"), Data(kShaft, "6\t10")},
       HoleBasis,
       {"3-6"},
       {"H7"}},
      {"markers are exact; blanks before them were stripped, a TAB is kept",
       {"\"%Description " + kHole + "\"\t[D1]", "%description " + kHole + "\"\t[D2]",
        "   " + Description(kHole, "[B1]"), "\t" + Description(kHole, "[T1]"),
        "  " + Data(kHole, "1\t3"), "\t" + Data(kHole, "3\t6"), "\"%Data " + kHole + "\"\t6\t10",
        "\"%data  " + kHole + "\"\t10\t18"},
       HoleBasis,
       {"1-3"},
       {"B1"}},
      {"the data line's first field must be exactly marker, title and quote",
       {Description(kHole, "[H7]"), "\"%data " + kHole + "\"x\t1\t3", "\"%data " + kHole + "\"",
        "\"%data " + kHole + "\t1\t3", Data(kHole, "3\t6")},
       HoleBasis,
       {"3-6"},
       {"H7"}},
      {"a description line without TAB has the empty title and ends the section",
       {Description(kHole, "[H7]"), Data(kHole, "1\t3"), "\"%description " + kHole + "\" [X]",
        Data(kHole, "3\t6")},
       HoleBasis,
       {"1-3"},
       {"H7"}},
      {"a first field of 15 characters or fewer gives the empty title",
       {"\"%description X\"\t[E1]", Data("X", "1\t3"), "\"%description \"\t[E2]", Data("", "1\t3")},
       HoleBasis,
       {},
       {}},
      {"a title compares case and all",
       {Description("system einheitsbohrung", "[H7]"), Data("system einheitsbohrung", "1\t3"),
        Description(kHole + " ", "[H8]"), Data(kHole + " ", "1\t3")},
       HoleBasis,
       {},
       {}},
      {"class names: one per ']' of the whole line, from after the first '[' before it",
       {Description(kHole, "[H7] a (b) 1\t[H8] (c) 1\t[H9] (d) 1"),
        Description(kHole, "no brackets at all"), Description(kHole, "x]y[[z]w[]"),
        "\"%description System Einheitsbohrung]\"\t[Q]"},
       HoleBasis,
       {},
       {"H7", "H8", "H9", "\"%description " + kHole + "\"\tx", "[z", ""}},
      {"size range items are fields 2 and 3 untrimmed, missing ones empty",
       {Description(kHole, "[H7]"), Data(kHole, "10"), Data(kHole, ""), Data(kHole, " 1 \t 3 "),
        Data(kHole, "3\t6\t+1")},
       HoleBasis,
       {"10-", "-", " 1 - 3 ", "3-6"},
       {"H7"}},
      {"no section of the system",
       {Description(kShaft, "[G7]"), Data(kShaft, "1\t3")},
       HoleBasis,
       {},
       {}},
      {"empty buffer", {}, HoleBasis, {}, {}},
  };
  for (const CatalogueCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Catalogue catalogue = BuildCatalogue(BufferOf(c.lines), c.system, -1, -1);
    EXPECT_EQ(catalogue.sizeRanges, c.sizeRanges);
    EXPECT_EQ(catalogue.classes, c.classes);
    EXPECT_EQ(catalogue.sizeRangeIndex, -1);
    EXPECT_EQ(catalogue.classIndex, -1);
  }
}

// After a change of fit system the same positions are selected again, whatever items now
// stand there; a position beyond the new list selects nothing.
TEST(BuildCatalogue, KeepsRememberedSelectionsByPosition) {
  const LineBuffer buffer = BufferOf({
      Description(kHole, "[H6][H7][H8][H9][H10]"),
      Data(kHole, "1\t3"),
      Data(kHole, "3\t6"),
      Data(kHole, "6\t10"),
      Description(kShaft, "[G7][F8]"),
      Data(kShaft, "1\t3"),
      Data(kShaft, "3\t6"),
      Data(kShaft, "6\t10"),
      Data(kShaft, "10\t18"),
  });
  const struct {
    FitSystem system;
    int sizeRange, cls;
    int keptSizeRange, keptClass;
  } cases[] = {
      {FitSystem::HoleBasis, 2, 4, 2, 4},       {FitSystem::HoleBasis, 3, 5, -1, -1},
      {FitSystem::ShaftBasis, 3, 4, 3, -1},     {FitSystem::ShaftBasis, 0, 1, 0, 1},
      {FitSystem::ShaftBasis, -1, -1, -1, -1},  {FitSystem::ShaftBasis, -7, -2, -1, -1},
      {FitSystem::StandardParts, 0, 0, -1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.sizeRange) + "/" + std::to_string(c.cls));
    const Catalogue catalogue = BuildCatalogue(buffer, c.system, c.sizeRange, c.cls);
    EXPECT_EQ(catalogue.sizeRangeIndex, c.keptSizeRange);
    EXPECT_EQ(catalogue.classIndex, c.keptClass);
  }
}

TEST(BuildCatalogue, RefusesListsBeyondTheirBound) {
  const auto names = [](size_t count) {
    return BufferOf({Description(kHole, std::string(count, ']')), Data(kHole, "1\t3")});
  };
  EXPECT_EQ(BuildCatalogue(names(kMaxListItems), FitSystem::HoleBasis, -1, -1).classes.size(),
            kMaxListItems);
  try {
    BuildCatalogue(names(kMaxListItems + 1), FitSystem::HoleBasis, -1, -1);
    FAIL() << "a list beyond its bound was built";
  } catch (const ETooManyListItems& error) {
    EXPECT_EQ(error.Message, "Zu viele Eintr\xE4ge f\xFCr eine Liste: mehr als 100000.");
  }
}

// The view lies within one of the buffer's lines: a class name is not copied.
bool IsWithinALine(std::string_view view, const LineBuffer& buffer) {
  for (size_t i = 0; i < buffer.size(); ++i) {
    const std::string_view line = buffer[i];
    if (view.data() >= line.data() && view.data() + view.size() <= line.data() + line.size())
      return true;
  }
  return false;
}

// The views name what BuildCatalogue names, in every fit system, and copy no class name.
TEST(ClassNameViews, NameTheCataloguesClassesInEverySystem) {
  const LineBuffer buffer =
      BufferOf({Description(kHole, "\"[H7] | H7 (Bohrung H7) 1\"\t\"[H7/g6] | H7 | g6 (B) 2\""),
                Data(kHole, "1\t3"), Description(kShaft, "[G7/h6] x (y) 2"), Data(kShaft, "6\t10"),
                Description(kParts, "[a11] x (y) 1\t[js5] x (y) 1"), Data(kParts, "10\t18"),
                Description(kParts, "[H7][K6]"), Data(kParts, "18\t30")});
  for (const FitSystem system :
       {FitSystem::HoleBasis, FitSystem::ShaftBasis, FitSystem::StandardParts}) {
    SCOPED_TRACE(static_cast<int>(system));
    const std::vector<std::string_view> views = ClassNameViews(buffer, system);
    EXPECT_FALSE(views.empty());
    EXPECT_EQ(Items(views.begin(), views.end()), BuildCatalogue(buffer, system, -1, -1).classes);
    for (const std::string_view name : views) EXPECT_TRUE(IsWithinALine(name, buffer));
  }
  const LineBuffer tooMany =
      BufferOf({Description(kHole, std::string(kMaxListItems + 1, ']')), Data(kHole, "1\t3")});
  EXPECT_THROW(ClassNameViews(tooMany, FitSystem::HoleBasis), ETooManyListItems);
}

TEST(SystemCatalogues, HoldEachSystemsListsAndNoteTheOneTooLong) {
  const LineBuffer buffer =
      BufferOf({Description(kHole, "[H7] (a) 1 [H8] (b) 1"), Data(kHole, "1\t3"),
                Description(kShaft, std::string(kMaxListItems + 1, ']')), Data(kShaft, "3\t6")});
  const SystemCatalogues catalogues(buffer);
  for (const FitSystem system :
       {FitSystem::HoleBasis, FitSystem::ShaftBasis, FitSystem::StandardParts}) {
    SCOPED_TRACE(static_cast<int>(system));
    const SystemCatalogues::Lists& lists = catalogues.Of(system);
    const bool tooMany = system == FitSystem::ShaftBasis;
    EXPECT_EQ(lists.tooManyItems, tooMany);
    const Catalogue built = tooMany ? Catalogue{} : BuildCatalogue(buffer, system, -1, -1);
    EXPECT_EQ(*lists.sizeRanges, built.sizeRanges);
    EXPECT_EQ(std::vector<std::string>(lists.classes->begin(), lists.classes->end()),
              built.classes);
    for (const std::string_view name : *lists.classes) EXPECT_TRUE(IsWithinALine(name, buffer));
  }
  EXPECT_TRUE(SystemCatalogues().Of(FitSystem::HoleBasis).classes->empty());
}

}  // namespace
