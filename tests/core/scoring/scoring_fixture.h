#pragma once
// A small event built in memory for scoring tests: a master and its
// sections, every slot not entered.

#include <memory>
#include <vector>

#include "scoring/board_scores.h"
#include "store/board_record.h"
#include "store/event_record.h"

namespace swisspairs::test {

class ScoringFixture {
 public:
  // `tables` per section; a single section is its own master.
  explicit ScoringFixture(std::vector<int> tables, int method = 0) {
    const bool own_master = tables.size() == 1;
    int total = 0;
    for (std::size_t s = 0; s < tables.size(); ++s) {
      auto ev = std::make_unique<EventRecord>();
      ev->Tables = static_cast<int16_t>(tables[s]);
      ev->Pairs = static_cast<int16_t>(2 * tables[s]);
      ev->FirstTable = static_cast<int16_t>(total + 1);
      ev->FirstPair = static_cast<int16_t>(2 * total + 1);
      ev->Session = 1;
      ev->LowBoard = 1;
      ev->FirstRound = 1;
      ev->ScoringMethod = static_cast<uint8_t>(method);
      ev->InSections = true;
      ev->ConvertToVPs = true;
      total += tables[s];
      auto contracts = std::make_unique<ContractRecord>();
      for (auto& e : contracts->entries) e.ScoreCode = 1;
      events_.push_back(std::move(ev));
      boards_.push_back(std::make_unique<BoardRecord>());
      contracts_.push_back(std::move(contracts));
    }
    if (own_master) {
      master_ = events_.front().get();
    } else {
      master_own_ = std::make_unique<EventRecord>(*events_.front());
      master_own_->Tables = static_cast<int16_t>(total);
      master_ = master_own_.get();
    }
  }

  EventRecord& master() { return *master_; }
  EventRecord& section(int s) { return *events_[s]; }
  ContractRecord& contracts(int s) { return *contracts_[s]; }
  BoardRecord& boards(int s) { return *boards_[s]; }

  // Score codes of board b in section s, table by table from table 1.
  void SetCodes(int s, int board, const std::vector<int16_t>& codes) {
    for (std::size_t t = 0; t < codes.size(); ++t) contracts(s).At(board, static_cast<int>(t) + 1).ScoreCode = codes[t];
  }
  // A result played by ns against ew (event pair numbers).
  void SetResult(int s, int board, int table, int16_t code, int16_t ns, int16_t ew) {
    contracts(s).At(board, table).ScoreCode = code;
    boards(s).At(board, table).NSPair = ns;
    boards(s).At(board, table).EWPair = ew;
  }

  ScoringEvent View() {
    ScoringEvent view;
    view.master = master_;
    for (std::size_t s = 0; s < events_.size(); ++s) {
      view.sections.push_back({events_[s].get(), boards_[s].get(), contracts_[s].get()});
    }
    return view;
  }

 private:
  std::vector<std::unique_ptr<EventRecord>> events_;
  std::vector<std::unique_ptr<BoardRecord>> boards_;
  std::vector<std::unique_ptr<ContractRecord>> contracts_;
  std::unique_ptr<EventRecord> master_own_;
  EventRecord* master_ = nullptr;
};

}  // namespace swisspairs::test
