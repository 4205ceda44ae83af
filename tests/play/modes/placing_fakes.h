#pragma once

#include <string>
#include <vector>

#include "board/objects/board_object_factory.h"
#include "core/actions/action_bus.h"
#include "core/values/kinds.h"
#include "engine/base/port.h"
#include "engine/runtime/service.h"
#include "objects/gifts/gift_box.h"
#include "play/camera/area_manager.h"
#include "play/camera/board_taps.h"
#include "play/modes/mode_ports.h"
#include "tests/board/board_fixture.h"

namespace quoffles {

/// A decoration, as far as the modes go.
class Bench final : public Crate {
public:
    std::string Group() const override { return "decor"; }
};

/// Makes new objects as the level's loader does, and begins their moves when told to, as the loader does
/// once the camera has reached them.
class FakeNewObjects final : public Component, public NewBoardObjects {
public:
    BoardObject* AddBoardObject(std::string_view kind, std::string_view param) override {
        Board& board = *AreaManager::Instance()->GetBoard();
        BoardObjectFactory factory(board, GetNode(), ValleyMode::SELF);
        auto record = std::make_shared<LevelObject>(
            LevelObject::Create(kind, AreaManager::kHomeCell + Cell(4, 4), std::string(param)));
        BoardObject& made = Kinds::IsGiftBox(kind)
                                ? static_cast<BoardObject&>(GiftBox::Create(factory, std::move(record)))
                                : factory.Create<Bench>(std::move(record));
        made.Restore();
        pending.emplace_back(made);
        return &made;
    }
    void CancelAddBoardObject(BoardObject& obj) override {
        for (Handle<BoardObject>& each : pending) {
            if (each.Get() != &obj) continue;
            each = nullptr;
            obj.GetNode().Destroy();
            ++cancelled;
        }
    }

    /// Begins the moves that wait.
    void BeginPendingMoves() {
        for (Handle<BoardObject>& each : std::exchange(pending, {})) {
            if (each) Port<BoardMoves>::Get()->BeginMove(*each);
        }
    }

    std::vector<Handle<BoardObject>> pending;
    int cancelled = 0;

private:
    void Wake() override { Port<NewBoardObjects>::Provide(*this); }
};

/// Lifts and puts down objects as the tap dispatch does, without the grid: every place is free.
class FakeMoves final : public Component, public BoardMoves {
public:
    void BeginMove(BoardObject& obj) override {
        m_Moving = obj;
        evMoveBegin.Raise(obj);
    }
    bool EndMove(bool cancel) override {
        BoardObject* obj = m_Moving.Get();
        if (!obj) return false;
        m_Moving = nullptr;
        Board& board = *obj->GetBoard();
        if (cancel) {
            if (!board.IsObjectRegistered(*obj)) obj->GetNode().Destroy();
            return false;
        }
        board.AddBoardObject(*obj);
        evMoveEnd.Raise(*obj);
        return true;
    }
    void RotateObject() override {
        if (BoardObject* obj = m_Moving.Get()) obj->SetFlipped(!obj->Flipped());
    }
    BoardObject* MovingObject() const override { return m_Moving.Get(); }

private:
    void Wake() override { Port<BoardMoves>::Provide(*this); }

    Handle<BoardObject> m_Moving;
};

/// Notes what the quests hear.
class DeedLog final : public Object {
public:
    DeedLog() {
        Service<ActionBus>().evDeed.Connect(*this, [this](const Deed& deed) {
            deeds.push_back(std::string(deed.action) + " " + std::string(deed.kind));
        });
    }

    std::vector<std::string> deeds;
};

}  // namespace quoffles
