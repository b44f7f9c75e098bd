/*
 * Turns stored entries and typed texts into player names using lookups it owns, which EnsureBuilt
 * rebuilds from the player store and the member list. DecodeName tries a PID, the club member
 * number, the member list and, for ACBL, the control lookup, in that order. GetNameDetails goes
 * the other way, from a text to a player record. Lookups call EnsureBuilt before use, so callers
 * need no build step.
 */
#include "players/name_decoder.h"

#include <utility>

#include "common/error_report.h"
#include "common/text_case.h"
#include "players/name_text.h"

namespace swisspairs {
namespace {

// Longer digit runs are never PIDs (and never overflow).
constexpr std::size_t kMaxPidDigits = 9;

}  // namespace

NameDecoder::NameDecoder(PlayerStore& store, Prompter& prompter, NameOptions options,
                         ControlNameLookup control_lookup)
    : store_(store),
      prompter_(prompter),
      options_(std::move(options)),
      control_lookup_(std::move(control_lookup)) {}

void NameDecoder::set_options(NameOptions options) {
  // Only a new member-list path forces a rebuild; the other options are read on each call.
  bool list_changed = options.member_list != options_.member_list;
  options_ = std::move(options);
  if (list_changed) built_ = false;
}

void NameDecoder::EnsureBuilt() {
  // built_at_ holds the change count seen at the last build, so saving the player file brings a
  // rebuild on the next lookup.
  if (built_ && built_at_ == store_.change_count()) return;
  built_at_ = store_.change_count();
  built_ = true;
  try {
    dict_.SetDictPDList(store_.ReadAll());
    player_file_bad_ = false;
  } catch (const SpError& e) {
    // On an unreadable file the player lookups are emptied and the message is shown once per
    // decoder, since bad_file_reported_ is never cleared; the member list below is still loaded.
    dict_.SetDictPDList({});
    player_file_bad_ = true;
    if (!bad_file_reported_) {
      bad_file_reported_ = true;
      prompter_.Message(std::string("Player names cannot be looked up: ") + e.what(),
                        Icon::Warning);
    }
  }
  dict_.SetDictNBOList(options_.member_list);
}

const NameDictionaries& NameDecoder::Dictionaries() {
  EnsureBuilt();
  return dict_;
}

std::string NameDecoder::DecodeNumber(std::string_view entry) {
  std::string result = Trim(entry);
  if (IsDigits(result)) {
    EnsureBuilt();
    if (const std::string* name = dict_.NameByNumber(result)) {
      result = *name;
    } else if (const MemberListName* m = dict_.MemberByNumber(result)) {
      result = Trim(m->first + " " + m->second);
    }
  }
  return options_.convert_proper_case ? ProperCelt(result) : Trim(result);
}

DecodedName NameDecoder::DecodeName(std::string_view text, bool proper_case, bool add_mode) {
  EnsureBuilt();
  DecodedName out;
  if (text.empty()) return out;
  std::string key = UpperText(Clean(text));
  // The unknown marker stays unless a branch below resolves the text; a text whose cleaned key is
  // empty also keeps it.
  std::string result = CutToChars(text, 10) + "...???";
  bool resolved = false;
  if (!key.empty() && IsDigits(key)) {
    if (!options_.nbo_input && key.size() <= kMaxPidDigits) {
      if (const std::string* name = dict_.NameByPid(std::stoi(key))) {
        // A PID match leaves out.number empty, unlike the member-number matches below.
        result = Trim(*name);
        resolved = true;
      }
    }
    if (!resolved) {
      if (const std::string* name = dict_.NameByNumber(key)) {
        result = *name;
        out.number = key;
        resolved = true;
      }
    }
    if (!resolved) {
      if (const MemberListName* m = dict_.MemberByNumber(key)) {
        result = Trim(m->first + " " + m->second);
        out.number = key;
        resolved = true;
        // A damaged player file takes no new player; that it cannot be
        // used has been said once already.
        if (add_mode && !player_file_bad_) {
          PlayerRecord rec = InitialiseMember();
          rec.FirstName = m->first;
          rec.Surname = m->second;
          rec.NBONumber = key;
          GuardOperation(prompter_, "DecodeName", "modNames", [&] {
            if (store_.AddMember(rec) < 0) prompter_.Message(kDatabaseFullMessage, Icon::Warning);
          });
        }
      }
    }
    if (!resolved && options_.nbo == "ACBL" && control_lookup_) {
      if (auto name = control_lookup_(key)) {
        result = *name;
        out.number = key;
        resolved = true;
      }
    }
  } else if (!key.empty()) {
    // Non-numeric text: a known tag shows its player, otherwise the text trimmed and in its own
    // case.
    const std::string* tagged = dict_.NameByTag(key);
    result = tagged ? *tagged : Trim(text);
  }
  out.name = proper_case ? ProperCelt(result) : result;
  return out;
}

PlayerRecord NameDecoder::GetNameDetails(std::string_view text) {
  // The fallback is a visitor record whose surname keeps the text untrimmed.
  PlayerRecord rec = InitialiseMember();
  rec.PID = 0;
  rec.Surname = std::string(text);
  std::string t = Trim(text);
  if (IsDigits(t)) {
    EnsureBuilt();
    int pid = dict_.PidByNumber(t);
    PlayerRecord found;
    found.PID = pid;
    bool ok = false;
    if (pid > 0) {
      try {
        ok = store_.GetMember(found);
      } catch (const SpError&) {
        ok = false;
      }
    }
    if (ok) return found;
    rec.NBONumber = t;
    return rec;
  }
  SplitNameResult parts = SplitName(t);
  EnsureBuilt();
  // The key is built with AsStoredText at the file's field widths, so it lines up with the "First
  // Surname" keys built from stored records.
  int pid = dict_.PidByName(AsStoredText(parts.first_name, kFirstNameWidth) + " " +
                            AsStoredText(parts.last_name, kSurnameWidth));
  if (pid > 0) {
    PlayerRecord found;
    found.PID = pid;
    try {
      if (store_.GetMember(found)) return found;
    } catch (const SpError&) {
    }
  }
  return rec;
}

}  // namespace swisspairs
