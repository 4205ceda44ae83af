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
    const TextLook& Text_Green() const { return m_Text_Green; }
    const TextLook& Text_Brown() const { return m_Text_Brown; }
    const TextLook& Text_Moonlight() const { return m_Text_Moonlight; }
    const TextLook& Header_Dialog() const { return m_Header_Dialog; }
    const TextLook& Label_Button() const { return m_Label_Button; }
    /// What the floating message of a tool's free step is made from: gold letters that darken toward the
    /// baseline, apart from the green and red amounts that float beside them.
    const NodeTemplate& GradientToolEffectTemplate() const { return m_GradientToolEffectTemplate; }

private:
    TextLook m_Text_Green = ui::kGreenLook;
    TextLook m_Text_Brown = ui::kInkLook;
    TextLook m_Text_Moonlight{Color::Hex(0xeaf4ff), Color::Hex(0xb9d3f2), Color::Hex(0x2c4266), 0.11f};
    TextLook m_Header_Dialog = ui::kTitleLook;
    TextLook m_Label_Button = ui::kLightLook;
    NodeTemplate m_GradientToolEffectTemplate = BuildGradientToolEffect;

    static void BuildGradientToolEffect(Node& popUp);
};

}  // namespace quoffles
