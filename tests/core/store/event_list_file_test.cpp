// Reading the events file for the list: free slots, a part record at the
// end, masters' component lists and records that name the wrong slot.

#include <gtest/gtest.h>

#include <fstream>

#include "store/event_list_file.h"
#include "support/temp_folder.h"

namespace swisspairs {
namespace {

std::vector<std::uint8_t> Record(int number, std::uint8_t kind, std::vector<std::uint8_t> comps = {}) {
  std::vector<std::uint8_t> b(kRecordSize, 0);
  WriteInt16(b, 3186, std::int16_t(number));  // EventNumber
  WriteByte(b, 28210, kind);                   // EventKind
  WriteInt16(b, 29561, 2);                     // Session
  WriteInt16(b, 29458, 7);                     // Tables
  WriteByte(b, 29455, 6);                      // Rounds
  WriteByte(b, 29322, 48);                     // Boards
  WriteText(b, 3150, 30, "Café Swiss");        // EventName
  for (std::size_t i = 0; i < comps.size(); ++i) WriteByte(b, 2529 + i, comps[i]);
  WriteByte(b, 29456, std::uint8_t(comps.size()));
  return b;
}

TEST(ReadEventListFile, SlotsFreeSlotsMastersAndAPartRecord) {
  test::TempFolder folder;
  const auto path = folder.path() / "SPEvents.dat";
  {
    std::ofstream out(path, std::ios::binary);
    for (const auto& rec : {Record(1, 55), Record(0, 55), Record(9, 55), Record(4, 10, {1, 3})}) {
      out.write(reinterpret_cast<const char*>(rec.data()), std::streamsize(rec.size()));
    }
    out.write("partial", 7);
  }
  const EventListSnapshot s = ReadEventListFile(path);
  ASSERT_EQ(s.entries.size(), 3u);
  EXPECT_EQ(s.entries[0].event_number, 1);
  EXPECT_EQ(s.entries[0].event_name, "Café Swiss");
  EXPECT_EQ(s.entries[1].event_number, 3);  // the record in slot 3 is event 3
  EXPECT_EQ(s.entries[2].components, (std::vector<int>{1, 3}));
  ASSERT_EQ(s.index.size(), 250u);
  EXPECT_EQ(s.index[0].event_number, 1);
  EXPECT_EQ(s.index[0].session, 2);
  EXPECT_EQ(s.index[0].tables, 7);
  EXPECT_EQ(s.index[0].rounds, 6);
  EXPECT_EQ(s.index[0].boards, 48);
  EXPECT_EQ(s.index[1].event_number, 0);
  EXPECT_EQ(s.index[3].event_kind, 10);
  EXPECT_EQ(s.index[3].components[1], 3);
  EXPECT_EQ(s.index[0].components[0], 0);  // only masters carry a component list
  EXPECT_EQ(s.index[4].event_number, 0);   // past the end of the file
  EXPECT_EQ(s.index[4].event_kind, 99);
  EXPECT_EQ(s.index[4].session, 1);
}

TEST(ReadEventListFile, MissingFileHasNoEvents) {
  test::TempFolder folder;
  const EventListSnapshot s = ReadEventListFile(folder.path() / "none.dat");
  EXPECT_TRUE(s.entries.empty());
  EXPECT_EQ(s.index.size(), 250u);
}

TEST(ReadEventListFile, AComponentCountPastTheListIsHeldToIt) {
  test::TempFolder folder;
  const auto path = folder.path() / "SPEvents.dat";
  auto rec = Record(1, 9, {2, 3});
  WriteByte(rec, 29456, 255);  // ComponentCount beyond the 72 entries
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(rec.data()), std::streamsize(rec.size()));
  const EventListSnapshot s = ReadEventListFile(path);
  ASSERT_EQ(s.entries.size(), 1u);
  EXPECT_EQ(s.entries[0].components.size(), 72u);
}

}  // namespace
}  // namespace swisspairs
