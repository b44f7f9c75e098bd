#pragma once
// The only way core talks to the user: message boxes and Yes/No(/Cancel)
// questions.  The GUI answers with dialogs, tests with a script, the CLI with
// its flags.

#include <string>
#include <string_view>
#include <vector>

namespace swisspairs {

enum class Icon { Info, Warning, Error, Question };
enum class Buttons { OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

class Prompter {
 public:
  virtual ~Prompter() = default;
  virtual void Message(std::string_view text, Icon icon = Icon::Info) = 0;
  // The icon lets a question look like a warning or an error where that
  // matters to the user (a destructive or program-ending choice).
  virtual Answer Ask(std::string_view text, Buttons buttons, Answer default_answer,
                     Icon icon = Icon::Question) = 0;
};

// Records every text it is shown and answers questions from a planned list
// (then with each question's default).  Used by tests and by batch runs.
class ScriptedPrompter : public Prompter {
 public:
  struct Entry {
    std::string text;
    Icon icon = Icon::Info;
    bool question = false;
    Answer answer = Answer::Ok;
    Buttons buttons = Buttons::OkCancel;  // questions only
    Answer default_answer = Answer::Ok;   // questions only
  };

  explicit ScriptedPrompter(std::vector<Answer> answers = {}) : answers_(std::move(answers)) {}

  void Message(std::string_view text, Icon icon = Icon::Info) override;
  Answer Ask(std::string_view text, Buttons buttons, Answer default_answer,
             Icon icon = Icon::Question) override;

  void PlanAnswers(std::vector<Answer> answers);
  const std::vector<Entry>& entries() const { return entries_; }
  // Texts of every message and question, in order.
  std::vector<std::string> Texts() const;
  // The most recent text, or empty.
  std::string LastText() const;
  void Clear() { entries_.clear(); }

 private:
  std::vector<Answer> answers_;
  std::size_t next_answer_ = 0;
  std::vector<Entry> entries_;
};

}  // namespace swisspairs
