/*
 * Shares text or a file by saving it in the data folder and showing a card that names the place.
 * ShareText and ShareFile both write first and open the card afterwards, so a failed write that
 * throws leaves no card naming a missing file. ShowShareCard lays out both cases and makes room
 * for a picture when it is given one.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "engine/platform/files.h"
#include "engine/render/texture.h"
#include "sdk/desktop/card.h"
#include "sdk/desktop/stand_in.h"
#include "sdk/plugins.h"
#include "sdk/wording.h"

namespace kb {
namespace {

using namespace CardLook;

std::string Excerpt(const std::string& text) {
    constexpr std::size_t kLongest = 110;
    // Decoded first so that the cut counts code points and never splits a UTF-8 sequence. A text
    // of 111 gives 110 and the dots, one of 110 stays whole.
    const std::u32string letters = DecodeUtf8(Replace(text, "\n", " "));
    return EncodeUtf8(letters.substr(0, kLongest)) + (letters.size() > kLongest ? "..." : "");
}

// A path has no blanks to wrap at.
std::string BreakIntoLines(const std::string& path) {
    constexpr std::size_t kLine = 36;
    const std::u32string letters = DecodeUtf8(path);
    std::string lines;
    // The break goes before each piece but the first, so none trails: 80 letters give lines of 36,
    // 36 and 8.
    for (std::size_t at = 0; at < letters.size(); at += kLine) {
        lines += (at > 0 ? "\n" : "") + EncodeUtf8(letters.substr(at, kLine));
    }
    return lines;
}

void ShowShareCard(const std::string& title, const std::string& subject, const std::string& message,
                   const FilePath& file, std::shared_ptr<Sprite> picture) {
    const float height = picture ? 1000 : 620;
    Card& card = Card::Create("ShareCard", title.empty() ? Wording::Of("Share") : title, "share", kBlue, height);
    RectTransform& body = *card.body;
    // Texts hang from the top edge and the well from the bottom one, so the same offsets serve
    // both heights.
    const float top = height / 2, bottom = -top;
    Label(body, {0, top - 198}, {520, 52}, Excerpt(subject), 36, kInk);
    Label(body, {0, top - 272}, {520, 92}, Excerpt(message), 26, kFaintInk);
    if (picture) {
        // The smaller ratio fits the picture into 500 by 340 with its shape kept: 1000 by 500 is
        // scaled by min(0.5, 0.68) to 500 by 250. Small pictures are enlarged. The frame adds 20,
        // which the padding of 10 on each side uses up.
        const Vec2 size = picture->Size() * std::min(500 / picture->Size().x, 340 / picture->Size().y);
        RectTransform& frame = Box(body, {0, -10}, size + 20.0f, kBlue, 14).rect;
        frame.AddChild("Picture").Stretch(Padding::All(10)).object.Add<Image>().sprite = std::move(picture);
    }
    RectTransform& well = Box(body, {0, bottom + 216}, {536, 136}, kWell, 24).rect;
    Glyph(well, {-222, 0}, "folder", 52, kBlue);
    Label(well, {40, 42}, {430, 36}, Wording::Of("Saved to"), 24, kInk).alignment = Anchor::kLeft;
    Text& place = Label(well, {40, -18}, {430, 84}, BreakIntoLines(file.string()), 19, kFaintInk);
    place.font = Font::Sans;
    place.alignment = Anchor::kTopLeft;
    card.AddButton("Cancel", 0, 280, kGreen, "check", Wording::Of("Done"));
    card.Open();
}

// There is no other app to hand things to, so the card says where to find them.
class DesktopShareSheet final : public SharePlugin {
public:
    void ShareText(const PluginActivity& /*activity*/, const std::string& title, const std::string& subject,
                   const std::string& message) override {
        StandIn::ThrowIfToldToFail("share");
        // The name is fixed, so each shared text replaces the last.
        const FilePath file = DataFolder::Path() / "shared.txt";
        Files::WriteSafely(file, subject + "\n\n" + message + "\n");
        ShowShareCard(title, subject, message, file, nullptr);
    }

    void ShareFile(const PluginActivity& /*activity*/, const std::string& title, const std::string& subject,
                   const std::string& message, const std::string& filePath, const std::string& mimeType) override {
        StandIn::ThrowIfToldToFail("share");
        const std::optional<Bytes> content = Files::Read(filePath);
        if (!content) throw std::runtime_error("The file to share cannot be read.");
        // A copy, because the game deletes its screenshot when the next match starts.
        const FilePath copy = DataFolder::Path() / "shared" / FilePath(filePath).filename();
        Files::WriteSafely(copy, *content);
        ShowShareCard(title, subject, message, copy,
                      mimeType.starts_with("image/") ? Sprite::Create(Texture::Decode(*content)) : nullptr);
    }
};

}  // namespace

std::shared_ptr<SharePlugin> SharePlugin::Find(const std::string& /*className*/) {
    return StandIn::IsToldToFail("plugins") ? nullptr : std::make_shared<DesktopShareSheet>();
}

}  // namespace kb
