#pragma once
// The four deal-file readers (PBN, DLM, DUP, BRI) and SetDeal, which picks
// one by the file name's extension.

#include <filesystem>
#include <string>
#include <string_view>

#include "common/data_folder.h"
#include "common/prompter.h"
#include "deals/deal_set.h"

namespace swisspairs {

// Parsers over a file's bytes.  Each fills `set` board by board and throws
// SpError at the first malformed board, leaving the boards read before it.
// They never read outside `text`.
void ParsePbnDeals(std::string_view text, DealSet& set);
void ParseDlmDeals(std::string_view text, DealSet& set);
void ParseDupDeals(std::string_view text, DealSet& set);
void ParseBriDeals(std::string_view text, DealSet& set);

// The readers: read `file` into `set`.  A missing file or malformed content
// shows the standard error box naming the reader and "modDeal" and returns
// false; the set then holds what was read up to the fault.
bool SetDealPBN(const std::filesystem::path& file, DealSet& set, Prompter& prompter);
bool SetDealDLM(const std::filesystem::path& file, DealSet& set, Prompter& prompter);
bool SetDealDUP(const std::filesystem::path& file, DealSet& set, Prompter& prompter);
bool SetDealBRI(const std::filesystem::path& file, DealSet& set, Prompter& prompter);

// Reads any deal file with the reader its last three characters name ("pbn",
// "dlm", "dup", "bri", any case); another name gives an empty set.  `ok`
// (optional) tells whether the read completed without an error box.
DealSet ReadDealFile(const std::filesystem::path& file, Prompter& prompter, bool* ok = nullptr);

// The file-name part of a deal file name as an event record holds it: what
// follows the last "/" or "\\"; "" for a name that ends in one or is "." or
// "..".  A record may come from elsewhere, so its path is never followed.
std::string DealFileNamePart(std::string_view file_name);

// Reads "Deals/" + the file-name part of file_name under the data folder
// (an empty part reads nothing: an empty set, `ok` false); when first and last are
// both non-zero they replace the set's low and high.
DealSet SetDeal(const DataPaths& paths, std::string_view file_name, int first, int last,
                Prompter& prompter, bool* ok = nullptr);

// Whole file as bytes; throws SpError(53) when it cannot be opened.
std::string ReadDealFileBytes(const std::filesystem::path& file);

}  // namespace swisspairs
