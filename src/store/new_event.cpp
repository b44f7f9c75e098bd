/*
 * Turns stored settings into the starting values of a new Event record. ReadNewEventSettings takes
 * each value from one of three settings applications: the program folder's own, "KVD" and "SP". It
 * replaces numbers that do not fit a byte and accepts flags in several spellings. NewEventRecord
 * takes that result as its input and copies it onto a record whose other fields get fixed first
 * values.
 */
#include "store/new_event.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace swisspairs {
namespace {

constexpr const char* kEventDetails = "Event Details";

std::uint8_t SmallSetting(const SettingsStore& s, std::string_view app, std::string_view section,
                          std::string_view key, std::uint8_t fallback) {
  // The fallback is passed to GetInt as well, so a missing key and an out-of-range number both end
  // as `fallback`: a stored 300 or -1 for ClubFactor gives 5, while 12 is kept.
  long v = s.GetInt(app, section, key, fallback);
  return (v < 0 || v > 255) ? fallback : static_cast<std::uint8_t>(v);
}

bool FlagSetting(const SettingsStore& s, std::string_view app, std::string_view section,
                 std::string_view key, bool fallback) {
  // The default is given as the text "True" or "False", which lowercases to a recognised word, so
  // a missing key yields `fallback`; matching ignores case, so "YES", "-1" and "1" read as true,
  // and any other text, such as "maybe", also yields `fallback`.
  std::string v = s.Get(app, section, key, fallback ? "True" : "False");
  std::transform(v.begin(), v.end(), v.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (v == "true" || v == "-1" || v == "1" || v == "yes") return true;
  if (v == "false" || v == "0" || v == "no") return false;
  return fallback;
}

}  // namespace

std::string ProgramFolderApp(const std::filesystem::path& program_folder) {
  std::string app = program_folder.string();
  while (app.size() > 1 && app.back() == '/') app.pop_back();
  return app;
}

NewEventSettings ReadNewEventSettings(const SettingsStore& settings,
                                      const std::filesystem::path& program_folder) {
  NewEventSettings n;
  const std::string app = ProgramFolderApp(program_folder);
  n.BridgeWebsClub = settings.Get(app, kEventDetails, "BridgeWebsClub");
  // The results-site password is never read from the settings: the details
  // screen fills it from the secret store.
  n.ContactEmail = settings.Get(app, kEventDetails, "ContactEmail");
  n.ContactName = settings.Get(app, kEventDetails, "ContactName");
  n.ContactPhone = settings.Get(app, kEventDetails, "ContactPhone");
  n.Director = settings.Get(app, kEventDetails, "Director");
  n.Scorer = settings.Get(app, kEventDetails, "Scorer");
  n.Country = settings.Get("KVD", kEventDetails, "Country", "England");
  n.ClubFactor = SmallSetting(settings, "KVD", "MasterPoints", "ClubFactor", 5);
  n.EventCode = SmallSetting(settings, "SP", kEventDetails, "PPFCharged", 0);
  n.MPScale = settings.Get("SP", kEventDetails, "MPScale", "A");
  n.ScoringMethod = SmallSetting(settings, "SP", kEventDetails, "Scoring", 0);
  n.VPScale = SmallSetting(settings, "SP", kEventDetails, "VPScale", 0);
  n.Stratified = FlagSetting(settings, "SP", "MasterPoints", "Stratified", false);
  return n;
}

EventRecord NewEventRecord(int event_number, const NewEventSettings& s) {
  // The number is rejected before any record is built; below it is narrowed to int16 for
  // EventNumber and to a byte for Components[0].
  if (event_number < 1 || event_number > kMaxEvents) {
    throw std::out_of_range("new event number " + std::to_string(event_number));
  }
  EventRecord r;
  // Start from a zero image whose category fields hold four blanks each, so
  // that texts left empty keep the zero bytes of a never-written field.
  r.as_read.assign(kRecordSize, 0);
  // In that image the 800 bytes from offset 1693 become blanks; every other byte stays zero.
  std::fill_n(r.as_read.begin() + 1693, 800, std::uint8_t{' '});

  r.EventNumber = static_cast<std::int16_t>(event_number);
  r.EventKind = kKindNew;
  // The new event is its own single component, hence ComponentCount 1.
  r.Components[0] = static_cast<std::uint8_t>(event_number);
  r.ComponentCount = 1;
  r.Sessions = 1;
  r.Session = 1;
  r.FirstRound = 1;
  r.FirstTable = 1;
  r.FirstPair = 1;
  r.LowBoard = 1;
  r.DrawTiming = -1;
  r.InSections = true;
  r.ConvertToVPs = true;
  r.DeductGreen = true;
  r.RoundUpQuarter = true;
  r.EventCodeText = "FFFF";
  r.StratLevel.fill("A");

  // None of these fields is assigned above, so the values read from the settings alone decide
  // them.
  r.BridgeWebsClub = s.BridgeWebsClub;
  r.ContactEmail = s.ContactEmail;
  r.ContactName = s.ContactName;
  r.ContactPhone = s.ContactPhone;
  r.Director = s.Director;
  r.Scorer = s.Scorer;
  r.Country = s.Country;
  r.ClubFactor = s.ClubFactor;
  r.EventCode = s.EventCode;
  r.MPScale = s.MPScale;
  r.ScoringMethod = s.ScoringMethod;
  r.VPScale = s.VPScale;
  r.Stratified = s.Stratified;
  return r;
}

}  // namespace swisspairs
