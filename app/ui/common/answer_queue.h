#pragma once

// The test seam behind confirmations, file choosers and the date picker: tests queue the answers
// the next questions get, and no window opens while an answer is queued.

#include <deque>
#include <optional>
#include <utility>

namespace rolvane {

template <typename Answer> class AnswerQueue {
public:
    void push(Answer answer) { m_answers.push_back(std::move(answer)); }
    // The oldest queued answer, or nothing when the user has to be asked.
    std::optional<Answer> take() {
        if (m_answers.empty()) {
            return std::nullopt;
        }
        Answer answer = std::move(m_answers.front());
        m_answers.pop_front();
        return answer;
    }
    void clear() { m_answers.clear(); }

private:
    std::deque<Answer> m_answers;
};

} // namespace rolvane
