/*
 * Title-cases text and looks up currency symbols through ICU, converting from UTF-8 to ICU's
 * UTF-16 and back.
 */
#include "platform/Text.h"

#include <unicode/locid.h>
#include <unicode/ucurr.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cctype>

namespace Engine::Text {

namespace {

std::string Upper(std::string_view text)
{
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

} // namespace

std::string ToTitleCase(std::string_view text)
{
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), int(text.size())));
    // The root locale keeps the result the same whatever the user's language is.
    unicode.toTitle(nullptr, icu::Locale::getRoot());
    std::string result;
    unicode.toUTF8String(result);
    return result;
}

// Returns the symbol as written by the first listed locale whose currency matches, so the order of
// ICU's list decides between several. The code is compared without regard to case; if nothing
// matches, it comes back just as it was given.
std::string CurrencySymbol(std::string_view isoCode)
{
    const std::string wanted = Upper(isoCode);
    int count = 0;
    const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
    for (int i = 0; i < count; ++i) {
        const icu::Locale& locale = locales[i];
        // A locale without a country has no country to take a currency from.
        if (*locale.getCountry() == '\0')
            continue;

        UErrorCode status = U_ZERO_ERROR;
        // Room for three letters and the terminator; a code that leaves no room for the terminator
        // is skipped below.
        UChar code[4] = {};
        ucurr_forLocale(locale.getName(), code, 4, &status);
        if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING)
            continue;
        std::string codeText;
        icu::UnicodeString(code).toUTF8String(codeText);
        if (Upper(codeText) != wanted)
            continue;

        UBool isChoiceFormat = false;
        int32_t length = 0;
        const UChar* symbol =
            ucurr_getName(code, locale.getName(), UCURR_SYMBOL_NAME, &isChoiceFormat, &length, &status);
        if (U_FAILURE(status) || symbol == nullptr)
            continue;
        std::string symbolText;
        icu::UnicodeString(symbol, length).toUTF8String(symbolText);
        return symbolText;
    }
    return std::string(isoCode);
}

} // namespace Engine::Text
