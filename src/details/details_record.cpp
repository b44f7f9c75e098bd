/*
 * Moves the details screen's values between a DetailsForm, an EventRecord and the settings and
 * secret stores, and writes a new section's movement. The load functions prefer the record's own
 * value and fall back to last-used settings. LoadClubDetails must run before LoadEventDetails,
 * because the event-code list is built from form.country and form.club_name. SetEventDetails runs
 * the four save steps in a fixed order and stops after the club fields when the date is invalid.
 * The results-site password passes only through the secret store; the settings never hold it.
 */
#include "details/details_record.h"

#include <algorithm>

#include "details/new_movement.h"
#include "store/numbering.h"

namespace swisspairs {
namespace {

// Message that RememberPassword returns when no secret store is attached and a non-empty password
// was to be kept.
constexpr const char* kNoSecretStore =
    "No secret store is open, so the results-site password is not remembered for new events "
    "(it is kept with the event only)";

// Gives the record's value when it holds anything besides blanks and tabs; otherwise gives the
// setting `key` in the program's "Event Details" section. For example, a ClubName of "  " gives
// the stored "ClubName" setting.
std::string RecordOrSetting(const std::string& value, const DetailsSettings& s,
                            std::string_view key) {
  // The blank test works on a trimmed copy, but the value is returned untrimmed; the save
  // functions trim on the way back into the record.
  if (!TrimBlanks(value).empty()) return value;
  return s.store.Get(s.program_app, kEventDetailsSection, key);
}

// The results-site password remembered for `section`; empty when none is
// kept or the secret store cannot be reached.
std::string RememberedPassword(const DetailsSettings& s, std::string_view section) {
  // Without a secret store nothing is remembered, so the password field starts empty.
  if (s.secrets == nullptr) return {};
  // Only an unreachable store becomes an empty password; any other exception from Lookup reaches
  // the caller.
  try {
    return s.secrets->Lookup(SecretKey(s.program_app, section, "BridgeWebsCode"));
  } catch (const SecretStoreUnavailable&) {
    return {};
  }
}

// Keeps (or, empty, forgets) the password; the store's message when it cannot.
std::optional<std::string> RememberPassword(const DetailsSettings& s, std::string_view section,
                                            const std::string& password) {
  try {
    // A missing store is thrown as SecretStoreUnavailable, so both cases share the catch below and
    // follow the same message rule.
    if (s.secrets == nullptr) throw SecretStoreUnavailable(kNoSecretStore);
    s.secrets->Store(SecretKey(s.program_app, section, "BridgeWebsCode"), password);
  } catch (const SecretStoreUnavailable& e) {
    // Nothing to keep, nothing to say.
    if (password.empty()) return std::nullopt;
    // A non-empty password that could not be kept is reported with the store's text, e.g.
    // kNoSecretStore when `secrets` is null.
    return std::string(e.what());
  }
  return std::nullopt;
}

// Reads an integer setting and falls back when it lies outside low..high. With fallback 8 and
// bounds 1..32, a stored 40 or 0 gives 8 and a stored 12 gives 12. The range check runs on the
// long before the narrowing cast.
int ClampedSetting(const SettingsStore& store, std::string_view app, std::string_view section,
                   std::string_view key, long fallback, long low, long high) {
  long v = store.GetInt(app, section, key, fallback);
  return static_cast<int>(v < low || v > high ? fallback : v);
}

}  // namespace

// Trims spaces and tabs at both ends. For "  ab \t", b is 2 and the last non-blank is at 3, so
// substr(2, 2) gives "ab". An empty or all-blank text gives an empty string.
std::string TrimBlanks(std::string_view text) {
  std::size_t b = text.find_first_not_of(" \t");
  if (b == std::string_view::npos) return {};
  return std::string(text.substr(b, text.find_last_not_of(" \t") - b + 1));
}

// Drops every '<' and '>' and keeps all other characters in order, so "<a@b>" becomes "a@b".
std::string WithoutAngleBrackets(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c != '<' && c != '>') out.push_back(c);
  }
  return out;
}

void LoadClubDetails(const EventRecord& rec, const DetailsSettings& settings, DetailsForm& form) {
  form.club_name = RecordOrSetting(rec.ClubName, settings, "ClubName");
  form.club_number = RecordOrSetting(rec.ClubNumber, settings, "ClubRVONumber");
  form.contact_name = RecordOrSetting(rec.ContactName, settings, "ContactName");
  form.contact_phone = RecordOrSetting(rec.ContactPhone, settings, "ContactPhone");
  form.contact_email =
      WithoutAngleBrackets(RecordOrSetting(rec.ContactEmail, settings, "ContactEmail"));
  // A blank record country takes the "KVD" Country setting, defaulting to "England". Either way, a
  // country missing from the list becomes "England", so the country list always has a selection.
  std::string country = TrimBlanks(rec.Country);
  if (country.empty()) {
    country = settings.store.Get("KVD", kEventDetailsSection, "Country", "England");
  }
  form.country = CountryOrEngland(country);
  // The web site is never read from the record; it lives only in the "KVD" setting that
  // SaveClubDetails writes.
  form.web_site = settings.store.Get("KVD", kEventDetailsSection, "WebSite");
}

void LoadEventDetails(const EventRecord& rec, int event_number, const DetailsSettings& settings,
                      const EventCodeTables& tables, const DateParts& today, DetailsForm& form,
                      EventCodeList& codes) {
  // An EventDate that ParseEventDate rejects shows today's date instead. Rejected dates include a
  // wrong layout, an impossible day and a year outside 2003..2060.
  form.date = ParseEventDate(rec.EventDate).value_or(today);
  // A blank event name takes the setting, whose default is "Sect" followed by the event number,
  // e.g. "Sect3" for event 3.
  form.event_name = TrimBlanks(rec.EventName).empty()
                        ? settings.store.Get(settings.program_app, kEventDetailsSection,
                                             "EventName", "Sect" + std::to_string(event_number))
                        : rec.EventName;
  form.section_name = TrimBlanks(rec.SectionName).empty()
                          ? settings.store.Get(settings.program_app, kEventDetailsSection,
                                               "SectionName")
                          : rec.SectionName;
  // The record's table count is clamped into the Section Details range, so a negative count shows
  // as 0.
  form.section_tables = std::clamp<int>(rec.Tables, 0, kMaxSectionDetailsTables);
  form.director = rec.Director;
  form.scorer = rec.Scorer;
  // A record value of 0 means "not set" and takes the "SP" "BoardSet" setting, which gives 8 when
  // missing or outside 1..32. Any other record value is clamped, so 40 shows as 32.
  form.boards_per_round =
      rec.BoardsPerRound != 0
          ? std::clamp<int>(rec.BoardsPerRound, kMinBoardsPerRound, kMaxBoardsPerRound)
          : ClampedSetting(settings.store, "SP", kEventDetailsSection, "BoardSet", 8,
                           kMinBoardsPerRound, kMaxBoardsPerRound);
  // The code list depends on the already loaded country and club. The selected position is then
  // found by the trimmed EventCodeText and is 0 when nothing matches.
  codes = LoadEventCode(tables, form.country, form.club_name);
  form.event_code_position = SetEventCode(codes, TrimBlanks(rec.EventCodeText));
}

// Each list position comes from a helper that maps out-of-range codes to position 0. VPScale goes
// through VpScalePosition because its codes are not list positions.
void LoadScoringOptions(const EventRecord& rec, DetailsForm& form) {
  form.scoring_position = ScoringMethodPosition(rec.ScoringMethod);
  form.butler_drops_position = ButlerDropsPosition(rec.ButlerDrops);
  form.vp_scale_position = VpScalePosition(rec.VPScale);
  form.tables_override_position = TablesOverridePosition(rec.TablesOverride);
  form.in_sections = rec.InSections;
  form.convert_to_vps = rec.ConvertToVPs;
  form.split_field = rec.SplitField;
  form.fixed_datums = rec.FixedDatums;
  form.leaders_butler = rec.LeadersButler;
}

void LoadBridgeWebsDetails(const EventRecord& rec, const DetailsSettings& settings,
                           DetailsForm& form) {
  form.bridgewebs_club = RecordOrSetting(rec.BridgeWebsClub, settings, "BridgeWebsClub");
  // A blank password in the record falls back to the one kept for the "Event Details" section, or
  // empty when none is kept.
  form.bridgewebs_code = TrimBlanks(rec.BridgeWebsCode).empty()
                             ? RememberedPassword(settings, kEventDetailsSection)
                             : rec.BridgeWebsCode;
}

void SaveClubDetails(const DetailsForm& form, EventRecord& rec, const DetailsSettings& settings) {
  rec.ClubName = TrimBlanks(form.club_name);
  rec.ClubNumber = TrimBlanks(form.club_number);
  rec.Country = TrimBlanks(form.country);
  rec.ContactName = TrimBlanks(form.contact_name);
  rec.ContactPhone = TrimBlanks(form.contact_phone);
  // Brackets are removed before trimming, so "< a@b >" ends as "a@b". Trimming first would have
  // left " a@b ".
  rec.ContactEmail = TrimBlanks(WithoutAngleBrackets(form.contact_email));
  // The web site goes to the "KVD" setting rather than the record, which is where LoadClubDetails
  // reads it from.
  settings.store.Save("KVD", kEventDetailsSection, "WebSite", TrimBlanks(form.web_site));
}

bool SaveEventDate(const DetailsForm& form, EventRecord& rec, Prompter& prompter) {
  if (!IsValidDate(form.date)) {
    // On failure the record's date is cleared, so it never keeps an impossible day.
    rec.EventDate.clear();
    prompter.Message("Invalid date");
    return false;
  }
  rec.EventDate = FormatEventDate(form.date);
  return true;
}

void SaveEventDetails(const DetailsForm& form, const EventCodeList& codes, EventRecord& rec,
                      const DetailsSettings& settings) {
  rec.EventName = TrimBlanks(form.event_name);
  rec.Director = TrimBlanks(form.director);
  rec.Scorer = TrimBlanks(form.scorer);
  // A position outside the shown list falls back to 0 (e.g. 5 with three entries), which keeps the
  // codes index below in range.
  int position = form.event_code_position;
  if (position < 0 || position >= static_cast<int>(codes.texts.size())) position = 0;
  // Fixed lists store the position itself and Scotland stores the file position. Both stay below
  // 256 because the Scottish list is capped at 256, so the value fits the byte.
  rec.EventCode = static_cast<std::uint8_t>(StoredEventCode(codes, position));
  // With only the "Unused" entry, has_codes is false and the stored text is left as it was.
  if (codes.has_codes) rec.EventCodeText = codes.codes[static_cast<std::size_t>(position)];

  // The form position is passed through ScoringMethodPosition, which turns anything outside 0..5
  // into 0. That bounded value is what goes into the record and into "SP" "Scoring".
  const int scoring = ScoringMethodPosition(form.scoring_position);
  rec.ScoringMethod = static_cast<std::uint8_t>(scoring);
  settings.store.Save("SP", kEventDetailsSection, "Scoring", std::to_string(scoring));
  rec.ConvertToVPs = form.convert_to_vps;
  // VpScaleCode turns the list position back into the stored code, which differs from the
  // position. The code, not the position, is remembered in the settings.
  const int vp_code = VpScaleCode(form.vp_scale_position);
  rec.VPScale = static_cast<std::uint8_t>(vp_code);
  settings.store.Save("SP", kEventDetailsSection, "VPScale", std::to_string(vp_code));
  // ButlerDrops and TablesOverride are likewise bounded by their position helpers, so an override
  // above 500 is written as 0.
  rec.ButlerDrops = static_cast<std::uint8_t>(ButlerDropsPosition(form.butler_drops_position));
  rec.TablesOverride = static_cast<std::int16_t>(TablesOverridePosition(form.tables_override_position));
  rec.FixedDatums = form.fixed_datums;
  rec.LeadersButler = form.leaders_butler;
  rec.InSections = form.in_sections;
  rec.SplitField = form.split_field;
}

void SaveBridgeWebsDetails(const DetailsForm& form, EventRecord& rec) {
  rec.BridgeWebsClub = TrimBlanks(form.bridgewebs_club);
  rec.BridgeWebsCode = TrimBlanks(form.bridgewebs_code);
}

bool SetEventDetails(const DetailsForm& form, const EventCodeList& codes, int session,
                     std::string_view section_name, EventRecord& rec,
                     const DetailsSettings& settings, Prompter& prompter) {
  // Club fields are written before the date check. After a false return they are already in the
  // record and EventDate is empty, while the event, scoring and results-site fields are left
  // untouched.
  SaveClubDetails(form, rec, settings);
  if (!SaveEventDate(form, rec, prompter)) return false;
  rec.SectionName = TrimBlanks(section_name);
  rec.Session = static_cast<std::int16_t>(session);
  SaveEventDetails(form, codes, rec, settings);
  SaveBridgeWebsDetails(form, rec);
  return true;
}

// Writes a new section's movement shape and clears every result. For example, 5 tables from table
// 3 give 10 pairs starting at pair 5, and 7 rounds of 3 boards from round 2 give 21 boards with
// LastRound 8.
void SetMovementDetails(EventRecord& rec, BoardRecord& boards, ContractRecord& contracts,
                        int tables, int rounds, int boards_per_round, int first_round,
                        int first_table, int low_board) {
  rec.EventKind = kKindSection;
  rec.Tables = static_cast<std::int16_t>(tables);
  rec.Pairs = static_cast<std::int16_t>(2 * tables);
  rec.FirstTable = static_cast<std::int16_t>(first_table);
  rec.FirstPair = static_cast<std::int16_t>(2 * first_table - 1);
  rec.Boards = static_cast<std::uint8_t>(rounds * boards_per_round);
  rec.BoardsPerRound = static_cast<std::uint8_t>(boards_per_round);
  rec.LowBoard = static_cast<std::uint8_t>(low_board);
  rec.Rounds = static_cast<std::uint8_t>(rounds);
  rec.FirstRound = static_cast<std::uint8_t>(first_round);
  rec.LastRound = static_cast<std::uint8_t>(first_round + rounds - 1);
  // Every board entry is reset to a default BoardEntry and every contract is emptied, with
  // ScoreCode set to 1 rather than 0.
  for (auto& entry : boards.entries) entry = BoardEntry{};
  for (auto& entry : contracts.entries) {
    entry.ContractCode = 0;
    entry.Declarer.clear();
    entry.LeadCode = 0;
    entry.ScoreCode = 1;
  }
  // Result, movement, sitter and missing-pair arrays are zeroed and LastAssignedRound is reset, so
  // nothing of an earlier movement remains.
  rec.BoardResults.fill(0);
  rec.Movement.fill(0);
  rec.Sitters.fill(0);
  rec.MissingPairs.fill(0);
  rec.LastAssignedRound = 0;
}

// Writes one round robin into every section record. Each record keeps its own FirstRound,
// LastRound, LowBoard and BoardsPerRound.
void SetRoundRobin(const std::vector<SectionRecords>& records, int pairs) {
  for (const SectionRecords& r : records) {
    EventRecord& rec = *r.event;
    // The movement and the pair numbers on every board are cleared first, so boards of rounds
    // outside this record's range end with no pairs.
    rec.Movement.fill(0);
    for (auto& entry : r.boards->entries) {
      entry.NSPair = 0;
      entry.EWPair = 0;
    }
    for (auto& entry : r.contracts->entries) entry.ScoreCode = 1;
    const int bpr = rec.BoardsPerRound;
    // Rounds run 1..pairs-1 and tables 1..pairs/2, each capped by its maximum; with 10 pairs that
    // is rounds 1..9 and tables 1..5. A record only takes the rounds between its FirstRound and
    // LastRound.
    for (int round = 1; round <= pairs - 1 && round <= kMaxRounds; ++round) {
      if (round < rec.FirstRound || round > rec.LastRound) continue;
      // Board sets and boards count from the record's first round. With FirstRound 2, LowBoard 1
      // and 3 boards a round, round 4 gets board set 3 and boards 7..9.
      const int board_set = round - rec.FirstRound + 1;
      for (int table = 1; table <= pairs / 2 && table <= kMaxSectionTables; ++table) {
        RoundRobinPairing p = RoundRobinPair(pairs, round, table);
        SetMovement(rec, round, table,
                    {static_cast<std::int16_t>(p.ns), static_cast<std::int16_t>(p.ew),
                     static_cast<std::int16_t>(board_set)});
        const int first_board = rec.LowBoard + (round - rec.FirstRound) * bpr;
        for (int board = first_board; board < first_board + bpr && board <= kMaxBoards; ++board) {
          // Boards below 1 are skipped and the loop stops at kMaxBoards, so At only sees board
          // numbers in 1..kMaxBoards.
          if (board < 1) continue;
          BoardEntry& entry = r.boards->At(board, table);
          entry.NSPair = static_cast<std::int16_t>(p.ns);
          entry.EWPair = static_cast<std::int16_t>(p.ew);
        }
      }
      // Both triple-table entries are cleared for each round this record plays.
      rec.TripleTable1[static_cast<std::size_t>(round - 1)] = 0;
      rec.TripleTable2[static_cast<std::size_t>(round - 1)] = 0;
    }
    rec.DrawTiming = -1;
    // Set to the full round-robin length pairs-1, whatever the record's own round range.
    rec.LastAssignedRound = static_cast<std::uint8_t>(pairs - 1);
  }
}

// Saves the screen's values as defaults under `section`. The program's own keys go under
// program_app, the country and web site under "KVD", and the event-code and scoring positions
// under "SP".
std::optional<std::string> StoreDefaults(const DetailsForm& form, const DetailsSettings& settings,
                                         std::string_view section) {
  SettingsStore& s = settings.store;
  const std::string& app = settings.program_app;
  s.Save(app, section, "ClubName", TrimBlanks(form.club_name));
  s.Save(app, section, "ClubRVONumber", TrimBlanks(form.club_number));
  s.Save(app, section, "ContactName", TrimBlanks(form.contact_name));
  s.Save(app, section, "ContactPhone", TrimBlanks(form.contact_phone));
  s.Save(app, section, "ContactEmail", TrimBlanks(WithoutAngleBrackets(form.contact_email)));
  s.Save(app, section, "EventName", TrimBlanks(form.event_name));
  s.Save(app, section, "Director", TrimBlanks(form.director));
  s.Save(app, section, "Scorer", TrimBlanks(form.scorer));
  s.Save(app, section, "BridgeWebsClub", TrimBlanks(form.bridgewebs_club));
  // The setting itself never holds the password (it clears what an older
  // version left there).
  s.Save(app, section, "BridgeWebsCode", "");
  s.Save("KVD", section, "Country", form.country);
  s.Save("KVD", section, "WebSite", TrimBlanks(form.web_site));
  // Positions, not codes, are saved here; RestoreClubDefaults reads them back as positions clamped
  // to 0..255 and 0..5.
  s.Save("SP", section, "PPFCharged", std::to_string(form.event_code_position));
  s.Save("SP", section, "Scoring", std::to_string(form.scoring_position));
  // The password is trimmed before it is kept. The result is RememberPassword's message, or
  // nullopt when there is nothing to report.
  return RememberPassword(settings, section, TrimBlanks(form.bridgewebs_code));
}

// Every value is read from "Club Defaults". A missing or out-of-range saved position falls back to
// 0, and a country not in the list becomes "England".
void RestoreClubDefaults(const DetailsSettings& settings, DetailsForm& form) {
  const SettingsStore& s = settings.store;
  const std::string& app = settings.program_app;
  const char* section = kClubDefaultsSection;
  form.club_name = s.Get(app, section, "ClubName");
  form.club_number = s.Get(app, section, "ClubRVONumber");
  form.country = CountryOrEngland(s.Get("KVD", section, "Country", "England"));
  form.contact_name = s.Get(app, section, "ContactName");
  form.contact_phone = s.Get(app, section, "ContactPhone");
  form.contact_email = s.Get(app, section, "ContactEmail");
  form.web_site = s.Get("KVD", section, "WebSite");
  form.director = s.Get(app, section, "Director");
  form.scorer = s.Get(app, section, "Scorer");
  form.event_code_position = ClampedSetting(s, "SP", section, "PPFCharged", 0, 0, 255);
  form.bridgewebs_club = s.Get(app, section, "BridgeWebsClub");
  // The password comes only from the secret store and is empty when none is kept or the store
  // cannot be reached.
  form.bridgewebs_code = RememberedPassword(settings, section);
  form.scoring_position = ClampedSetting(s, "SP", section, "Scoring", 0, 0, 5);
}

}  // namespace swisspairs
