#pragma once

#include "engine/scene/Event.h"
#include "online/members/SignInDialog.h"

/// The dialog in which a member signs the profile in to the leaderboard.
class LeaderBoardSignIn : public SignInDialog {
public:
    static void Describe(engine::Description<LeaderBoardSignIn>& type);

    static inline engine::Handle<LeaderBoardSignIn> mSelf;
    engine::Event<LeaderBoardSignIn&, bool> OnSignInComplete;  ///< False after Back.

private:
    void OnCreate() override;
    std::string_view DescriptionText() const override;
    std::string_view Source() const override { return "Leaderboard"; }
    void KeepMember(int userID, const std::string& username) override;
    void RaiseComplete(int userID, const std::string& username) override;
};
