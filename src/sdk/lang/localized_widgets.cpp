/*
 * Fits labels and images to the current language, each component acting on its node or on the
 * label it was given. They read Lang when the engine starts, wakes or enables them, or when
 * Refresh is called, so a switch of language shows after the next such call.
 */
#include "sdk/lang/localized_widgets.h"

#include <algorithm>

#include "engine/text/label.h"
#include "engine/widgets/image.h"
#include "sdk/lang/lang.h"

namespace quoffles {

Label* LocalizedTextLabel::GetLabel() const {
    return GetNode().Get<Label>();
}

void LocalizedTextLabel::Refresh() {
    Label* label = GetLabel();
    if (!label) return;
    if (m_LocalizationKey.empty()) {
        label->SetText("<no key>");
        return;
    }
    const std::string text = Lang::GetString(m_LocalizationKey);
    // GetString already marks a missing key; this marks a key whose text is empty.
    label->SetText(text.empty() ? "#" + m_LocalizationKey : text);
}

void LocalizeImage::Wake() {
    const auto localeOf = [](const LocalizeData& data) { return Lang::ParseLocale(data.language); };
    // A name that ParseLocale does not know gives nullopt, which equals no locale, so that entry
    // is passed over.
    const auto found = std::ranges::find(m_LocalizeData, std::optional(Lang::GetLocale()), localeOf);
    if (found != m_LocalizeData.end()) GetNode().Require<Image>().SetSprite(found->sprite);
}

TextByLangAdjuster::TextByLangAdjuster(Label& text, std::vector<Data> customDatas)
    : m_Text(text), m_CustomDatas(std::move(customDatas)) {}

void TextByLangAdjuster::Refresh() {
    // Must run before any styling, or a Refresh ahead of Wake would record the adjusted style as
    // the original. Later calls change nothing.
    CaptureStartedData();
    const auto found = std::ranges::find(m_CustomDatas, StyledLanguage(), &Data::language);
    // m_StartedData has all three values set, so falling back to it undoes whatever an entry
    // changed.
    const Data& data = found != m_CustomDatas.end() ? *found : *m_StartedData;

    if (data.horizontalAlignment) m_Text->SetAlign(*data.horizontalAlignment);
    if (data.lineSpacing) m_Text->SetLineSpacing(*data.lineSpacing);
    if (data.bold) m_Text->SetBold(*data.bold);
}

void TextByLangAdjuster::CaptureStartedData() {
    if (m_StartedData) return;
    const TextFormat& format = m_Text->Format();
    m_StartedData = {
        .horizontalAlignment = format.align, .lineSpacing = format.lineSpacing, .bold = format.bold};
}

// A locale outside kStyled, such as PL, is logged and takes the EN entry, or the starting style
// when there is none.
Lang::Locale TextByLangAdjuster::StyledLanguage() const {
    using enum Lang::Locale;
    constexpr Lang::Locale kStyled[] = {EN, RU, DE, FR, ES, IT, JA};

    const Lang::Locale locale = Lang::GetLocale();
    if (std::ranges::count(kStyled, locale) > 0) return locale;
    Log::Error("unexpected {0}='{1}', this={2}", "locale", Lang::LocaleName(locale), ToString());
    return EN;
}

}  // namespace quoffles
