#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/EnumNames.h"

namespace drive {

/// The words of one line of a script, taken from the left. Taking what is not there throws a Failure.
class Words {
public:
    /// Double quotes hold blanks together, a backslash in them protects the next character, and # starts a comment.
    explicit Words(std::string_view line);

    bool IsEmpty() const { return m_Next == m_Words.size(); }
    bool NextIsNumber() const;
    /// Takes the next word if it is this one, and not in quotes.
    bool TakeIf(std::string_view keyword);
    std::string Take();
    int TakeInt();
    float TakeFloat();
    template <class E>
    E TakeEnum() {
        return static_cast<E>(TakeMember(engine::EnumMembers<E>()));
    }
    void RequireEnd() const;

private:
    struct Word {
        std::string text;
        bool quoted;
    };

    int TakeMember(const std::vector<engine::EnumMember>& members);

    std::vector<Word> m_Words;
    std::size_t m_Next = 0;
};

}  // namespace drive
