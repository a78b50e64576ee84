#include "online/members/LeaderBoardSignIn.h"

#include "core/saves/Profiles.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(LeaderBoardSignIn);

void LeaderBoardSignIn::Describe(Description<LeaderBoardSignIn>& type) {
    type.Base<SignInDialog>();
}

void LeaderBoardSignIn::OnCreate() {
    mSelf = this;
    SignInDialog::OnCreate();
}

std::string_view LeaderBoardSignIn::DescriptionText() const {
    return "In order to participate in the leaderboard you must be signed in.\n"
           "Enter your Tarnwick member name and password \n"
           "below or click \"Join\" to create an account.";
}

void LeaderBoardSignIn::KeepMember(int userID, const std::string& username) {
    Profiles::SignInUserID(userID, username);
}

void LeaderBoardSignIn::RaiseComplete(int userID, const std::string&) {
    OnSignInComplete.Raise(*this, userID > 0);
}
