#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "objects/active/active_object.h"

namespace quoffles {

class VOAnimationTimeline;

/// What a custom object does and how it looks: all of it comes from here.
class ICustomActiveObjectDelegate {
public:
    virtual ~ICustomActiveObjectDelegate() = default;

    /// Shows the object on `timeline`, which may be null when nothing shows board objects.
    virtual void UpdateAppearance(VOAnimationTimeline* timeline) = 0;
    virtual void Action() = 0;
    virtual std::string GetHintDesc() const = 0;
    virtual std::string GetHintTitle() const = 0;
    virtual std::vector<std::string> GetHighlightedClips() const = 0;
    virtual bool CanMove() const = 0;
    virtual bool CanRotate() const = 0;
    virtual bool CanSelect() const = 0;
};

/// A small tappable object that is a part of something else, such as the chest of the house. It keeps no
/// state in the level, gets no tasks, and a tap runs its delegate's action alone: no tool, price or quest
/// is asked about.
class CustomActiveObject final : public ActiveObject {
public:
    /// Shows the object as the delegate says.
    void SetObjectDelegate(std::unique_ptr<ICustomActiveObjectDelegate> objectDelegate);

    bool CanMove() const override { return m_ObjectDelegate && m_ObjectDelegate->CanMove(); }
    bool CanSelect() const override { return m_ObjectDelegate && m_ObjectDelegate->CanSelect(); }
    bool CanRotate() const override { return m_ObjectDelegate && m_ObjectDelegate->CanRotate(); }
    std::string Group() const override { return {}; }
    AnimationPtr MainAnimation() const override;
    Json GetLevelObjectParams() const override { return nullptr; }
    void Action() override;
    std::string GetHintTitle() const override;
    std::string GetHintDesc() const override;

    /// Its owner's outline changed.
    void RebuildCollider() { UpdateCollider(); }

protected:
    std::vector<std::string> GetHighlightedClips() const override;
    /// Throws std::logic_error: nothing works on a custom object.
    std::shared_ptr<IActiveObjectTask> CreateTask(const std::string& action, int done) override;

private:
    std::unique_ptr<ICustomActiveObjectDelegate> m_ObjectDelegate;
};

/// The delegate of the parts of buildings: one clip of the building's set, a hint title and an action.
class CustomBuildingPartDelegate final : public ICustomActiveObjectDelegate {
public:
    CustomBuildingPartDelegate(CustomActiveObject& customObject, std::string animname, std::string hintTitle,
                               std::function<void()> action, bool canSelect)
        : m_Animname(std::move(animname)),
          m_HintTitle(std::move(hintTitle)),
          m_Action(std::move(action)),
          m_CustomObject(customObject),
          m_CanSelect(canSelect) {}

    void UpdateAppearance(VOAnimationTimeline* timeline) override;
    void Action() override {
        if (m_Action) m_Action();
    }
    std::string GetHintDesc() const override { return m_HintDesc; }
    std::string GetHintTitle() const override { return m_HintTitle; }
    std::vector<std::string> GetHighlightedClips() const override { return {"main"}; }
    bool CanMove() const override { return false; }
    bool CanRotate() const override { return false; }
    bool CanSelect() const override { return m_CanSelect; }

private:
    std::string m_Animname;
    std::string m_HintTitle;
    std::string m_HintDesc;  ///< None for the parts made here.
    std::function<void()> m_Action;
    Handle<CustomActiveObject> m_CustomObject;
    bool m_CanSelect;
};

}  // namespace quoffles
