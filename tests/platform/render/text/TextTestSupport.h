/*
 * Gives the text tests a known starting state and shared test data. The fixture resets the world
 * and the font catalogue before and after each test, and its static helpers build a style, measure
 * a text and pull the line strings out of a layout. The two tables pair a locale with a text; they
 * are built on the first call and handed out by const reference, so a test that wants to add
 * entries has to copy them first.
 */
#pragma once
// Shared by the text tests: a clean world, the installed fonts, and the texts the game ships.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/object/World.h"
#include "platform/render/text/FontCatalogue.h"
#include "platform/render/text/TextLayout.h"

namespace text_test {

class TextFixture : public ::testing::Test {
protected:
    // A fixture that overrides SetUp or TearDown has to call this one as well, or its tests start
    // with whatever locale and objects the previous test left in the shared instances.
    void SetUp() override {
        engine::World::Get().Reset();
        engine::FontCatalogue::Get().UseDefaultSearchDirectories();
        // "en" has no CJK variant of its own, so a test that names no locale gets its CJK face
        // from the text.
        engine::FontCatalogue::Get().SetLocale("en");
    }
    void TearDown() override {
        engine::FontCatalogue::Get().UseDefaultSearchDirectories();
        engine::FontCatalogue::Get().SetLocale("en");
        engine::World::Get().Reset();
    }

    // Fields other than size and box keep the defaults of TextStyle.
    static engine::TextStyle Style(float size, engine::Vector2 box = {}) {
        engine::TextStyle style;
        style.fontSize = size;
        style.boxSize = box;
        return style;
    }
    // One line's width at `size`, for boxes that must hold exactly so much.
    static float Width(const std::string& text, float size, const std::string& locale = "") {
        // No box is passed, so the measurement uses the default one. An empty locale leaves the
        // choice to the catalogue, which the fixture has set to "en".
        engine::TextStyle style = Style(size);
        style.locale = locale;
        return engine::TextLayout::Measure(text, style).x;
    }
    // Copies the strings, so the result stays valid after the layout is gone and can be compared
    // with an expected list in one check.
    static std::vector<std::string> Lines(const engine::TextLayout& layout) {
        std::vector<std::string> out;
        for (const auto& line : layout.lines()) out.push_back(line.text);
        return out;
    }
};

// Holds bare pointers and owns nothing, so entries must be string literals or other text that
// lives as long as the tables.
struct ShippedText {
    const char* locale;
    const char* text;
};

// The cross-promotion captions and headlines in all sixteen languages.
inline const std::vector<ShippedText>& PromotionTexts() {
    // The coverage test takes each entry in Regular and Bold and looks up every character, spaces
    // and curly apostrophes included, so a new text may need a glyph that no installed face has
    // yet. The locale strings go to the catalogue exactly as written here, "zh-Hanst" among them.
    static const std::vector<ShippedText> texts = {
        {"en", "More Apps"}, {"en", "Answer to continue"},
        {"de", "Weitere Apps"}, {"de", "Antworten, um fortzufahren"},
        {"es", "Más apps"}, {"es", "Responde para continuar"},
        {"fr", "Plus d’applications"}, {"fr", "Répondez pour continuer"},
        {"it", "Più App"}, {"it", "Rispondi per continuare "},
        {"nl", "Meer apps"}, {"nl", "Beantwoorden om door te gaan"},
        {"pt", "Mais Apps"}, {"pt", "Responda para continuar"},
        {"tr", "Daha fazla uygulama"}, {"tr", "Devam etmek için cevapla"},
        {"zh", "更多 App"}, {"zh", "回答以继续"},
        {"ru", "Еще приложения"}, {"ru", "Ответь, чтобы продолжить"},
        {"ja", "他のアプリを見る"}, {"ja", "答えて次に進む"},
        {"ko", "더많은앱"}, {"ko", "계속하려면 질문에 답하세요"},
        {"sv", "Mer Apps"}, {"sv", "Svara för att fortsätta"},
        {"zh-Hans", "更多 App"}, {"zh-Hans", "回答以继续"},
        {"zh-Hanst", "更多 App"}, {"zh-Hanst", "回答以繼續"},
        {"th", "แอปเพิ่มเติม"}, {"th", "ตอบเพื่อดำเนินการต่อ"},
    };
    return texts;
}

// A sentence in each language the game offers, with the letters peculiar to it.
inline const std::vector<ShippedText>& LanguageSamples() {
    // Thai and the "zh-Hans" and "zh-Hanst" locales have no sentence here; the coverage test meets
    // them only through the promotion texts.
    static const std::vector<ShippedText> texts = {
        {"en", "The police car is ready: find the crook!"},
        {"de", "Größere Straßenübergänge für Polizeiautos – schön, oder?"},
        {"es", "¿Dónde está el ladrón? ¡Búscalo, niño! Señal añadida."},
        {"fr", "Où est le voleur ? « Ça, c’est l’œuvre d’un garçon » à côté."},
        {"it", "Perché è così? La città più bella, però già qui."},
        {"nl", "Waar is de dief? Zoek de politieauto, ’s avonds één keer."},
        {"pt", "Onde está o ladrão? Ação, coração e atenção já!"},
        {"sv", "Var är tjuven? Hitta polisbilen, så får du åka."},
        {"tr", "Hırsız nerede? Polis arabasını bul, çocuk! Işığı göster, şoför."},
        {"zh", "小偷在哪里？找到警车，抓住坏人！"},
        {"ru", "Где вор? Найди полицейскую машину, ёжик, и поймай жулика!"},
        {"ja", "どろぼうはどこ？パトカーをさがして、つかまえよう！"},
        {"ko", "도둑은 어디에 있나요? 경찰차를 찾아서 잡으세요!"},
    };
    return texts;
}

}  // namespace text_test
