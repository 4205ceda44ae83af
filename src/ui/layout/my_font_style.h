#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/singleton.h"
#include "engine/text/text_style.h"
#include "ui/kit/theme.h"

namespace quoffles {

/// The letterings of texts by their role, for views that switch a text between them by its state: green
/// when an amount is enough, brown when it is not, and so on.
class MyFontStyle final : public Singleton<MyFontStyle> {
public:
    const TextLook& Text_Green() const { return _Text_Green; }
    const TextLook& Text_Red() const { return _Text_Red; }
    const TextLook& Text_Brown() const { return _Text_Brown; }
    const TextLook& Text_Moonlight() const { return _Text_Moonlight; }
    const TextLook& Header_Dialog() const { return _Header_Dialog; }
    const TextLook& Label_Button() const { return _Label_Button; }
    /// What a task's floating tool effect is made from. Empty until the scene that has one sets it.
    const NodeTemplate& GradientToolEffectTemplate() const { return _GradientToolEffectTemplate; }

    TextLook _Text_Green = ui::kGreenLook;
    TextLook _Text_Red = ui::kRedLook;
    TextLook _Text_Brown = ui::kInkLook;
    TextLook _Text_Moonlight{Color::Hex(0xeaf4ff), Color::Hex(0xb9d3f2), Color::Hex(0x2c4266), 0.11f};
    TextLook _Header_Dialog = ui::kTitleLook;
    TextLook _Label_Button = ui::kLightLook;
    NodeTemplate _GradientToolEffectTemplate;
};

}  // namespace quoffles
