#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "engine/text/text_style.h"
#include "sdk/lang/locale.h"

// These make fixed texts and pictures suit the language. None follows a later switch by itself.

namespace quoffles {

class Label;

/// Fills the Label of its node with a key's text when it starts. Code that has a text of its own for
/// that label disables this first.
class LocalizedTextLabel final : public Component {
public:
    explicit LocalizedTextLabel(std::string key) : m_LocalizationKey(std::move(key)) {}

    /// Null when the node has none.
    Label* GetLabel() const;

    void Refresh();

private:
    void Start() override { Refresh(); }

    std::string m_LocalizationKey;
};

/// Gives the Image of its node the first picture listed for the language, if any, when it wakes.
class LocalizeImage final : public Component {
public:
    struct LocalizeData {
        std::string language;  ///< A locale's name in any letter case.
        SpritePtr sprite;
    };

    explicit LocalizeImage(std::vector<LocalizeData> localizeData)
        : m_LocalizeData(std::move(localizeData)) {}

private:
    void Wake() override;

    std::vector<LocalizeData> m_LocalizeData;
};

/// Restyles a label for particular languages whenever it is enabled. In a language without an entry the
/// label gets back the style that it had when this woke.
class TextByLangAdjuster final : public Component {
public:
    /// What an entry leaves out stays as it is.
    struct Data {
        Lang::Locale language = Lang::Locale::EN;
        std::optional<TextAlign> horizontalAlignment;
        std::optional<float> lineSpacing;
        std::optional<bool> bold;
    };

    TextByLangAdjuster(Label& text, std::vector<Data> customDatas);

    void Refresh();

private:
    void Wake() override { CaptureStartedData(); }
    void OnEnable() override { Refresh(); }

    void CaptureStartedData();
    Lang::Locale StyledLanguage() const;

    Handle<Label> m_Text;
    std::vector<Data> m_CustomDatas;
    std::optional<Data> m_StartedData;
};

}  // namespace quoffles
