/*
 * Records each message and question in order, and answers questions from the planned list one by
 * one, falling back to each question's default once the list runs out.
 */
#include "common/prompter.h"

namespace swisspairs {

void ScriptedPrompter::Message(std::string_view text, Icon icon) {
  entries_.push_back({std::string(text), icon, false, Answer::Ok});
}

Answer ScriptedPrompter::Ask(std::string_view text, Buttons buttons, Answer default_answer,
                             Icon icon) {
  Answer a = next_answer_ < answers_.size() ? answers_[next_answer_++] : default_answer;
  entries_.push_back({std::string(text), icon, true, a, buttons, default_answer});
  return a;
}

void ScriptedPrompter::PlanAnswers(std::vector<Answer> answers) {
  answers_ = std::move(answers);
  // Replanning starts again at the first new answer and keeps the recorded entries.
  next_answer_ = 0;
}

std::vector<std::string> ScriptedPrompter::Texts() const {
  std::vector<std::string> out;
  out.reserve(entries_.size());
  for (const auto& e : entries_) out.push_back(e.text);
  return out;
}

std::string ScriptedPrompter::LastText() const {
  return entries_.empty() ? std::string() : entries_.back().text;
}

}  // namespace swisspairs
