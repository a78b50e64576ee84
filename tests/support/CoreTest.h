#pragma once

#include <map>
#include <mutex>

#include "core/ScreenFade.h"
#include "core/records/PlayerInfo.h"
#include "core/saves/SaveSlots.h"
#include "core/shared/Service.h"
#include "core/shared/Text.h"
#include "mission/LevelManager.h"
#include "online/service/HttpQueue.h"
#include "support/GameTest.h"

/// A game with a service that answers by action, and helpers for its saves. Start() opens a scene that holds only the
/// anchor and the saving message.
class CoreTest : public GameTest {
protected:
    using Fields = std::map<std::string, std::string>;

    CoreTest() : GameTest("serviceHost: service.example") {
        Network().SetResponder([replies = m_Replies](const engine::HttpRequest& request, std::stop_token) {
            const std::lock_guard lock(replies->mutex);
            return engine::HttpReply{.text = replies->byAction[Decode(request.form.value_or(""))["act"]]};
        });
    }

    void Start() {
        OpenScene("Anchor");
        RunUntil([] { return !ScreenFade::IsFading(); });
    }

    /// Creates a save game, and makes it and its record the live ones.
    static SharedCode::PlayerInfo& StartNewSave(Difficulty difficulty = Difficulty::Easy) {
        SaveSlots::CreateSaveGame(difficulty);
        SaveSlots::SelectSaveGame(SaveSlots::GetSaveGameNodeForID(SaveSlots::GetAllSaveGameIDsForProfile().back()));
        LevelManager::mPlayerInfo = std::make_unique<SharedCode::PlayerInfo>(StoredRecord());
        return *LevelManager::mPlayerInfo;
    }

    static SharedCode::PlayerInfo StoredRecord() {
        SharedCode::PlayerInfo record;
        record.Load();
        return record;
    }

    void Answer(const std::string& action, std::string reply) {
        const std::lock_guard lock(m_Replies->mutex);
        m_Replies->byAction[action] = std::move(reply);
    }

    void FinishRequests() {
        EXPECT_TRUE(RunUntilAnswered([] { return HttpQueue::JobCount() == 0; }));
    }

    /// The fields of each request of that action so far, unescaped once.
    std::vector<Fields> Sent(const std::string& action) {
        FinishRequests();
        std::vector<Fields> sent;
        for (const engine::HttpRequest& request : Network().Requests())
            if (Fields fields = Decode(request.form.value_or("")); fields["act"] == action) sent.push_back(fields);
        return sent;
    }

private:
    struct Replies {
        std::mutex mutex;
        Fields byAction;
    };

    static Fields Decode(std::string_view form) {
        Fields fields;
        for (std::string_view field : SharedCode::Split(form, '&')) {
            const auto pair = SharedCode::Split(field, '=');
            fields[std::string(pair.front())] = SharedCode::UnescapeUrl(pair.back());
        }
        return fields;
    }

    std::shared_ptr<Replies> m_Replies = std::make_shared<Replies>();
};
