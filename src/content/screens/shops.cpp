#include "content/screens/home_parts.h"
#include "engine/anim/animator.h"
#include "engine/canvas/canvas.h"
#include "foundation/localized_manager.h"
#include "screens/shops/character_ui_event.h"
#include "screens/shops/popup_character.h"
#include "screens/shops/popup_in_app.h"
#include "screens/shops/popup_theme.h"

namespace kb {
namespace {

using namespace look;

constexpr float kSheetWidth = 696;
constexpr Vec2 kActionSize{320, 104};
// How much a chosen cell grows in either shop, and how far its halo stands out of it.
constexpr float kChosenScale = 1.25f, kHalo = 6;

// A cell's buttons show in one place above the sheet, where there is room for them.
class DockedButtons final : public Component {
public:
    Handle<RectTransform> buttons, dock;

    void WhenCreated() override { buttons->transform.SetParent(&dock->transform, false); }
    void WhenDestroyed() override {
        if (buttons) buttons->object.Destroy();
    }
};

std::shared_ptr<const StateGraph> BeatGraph() {
    const auto graph = std::make_shared<StateGraph>();
    graph->AddState("Normal");
    graph
        ->AddState("Highlighted",
                   Clip("Beat", 0.24f).Scale("", {{0, Vec3{1}}, {0.06f, Vec3{1.04f}}, {0.24f, Vec3{1}}}).Share())
        .To("Normal")
        .AtEnd();
    graph->AnyStateTo("Normal").OnTrigger("Normal");
    graph->AnyStateTo("Highlighted").OnTrigger("Highlighted").Fade(0.03f);
    return graph;
}

void AddActions(ShopCell& cell, RectTransform& dock) {
    RectTransform& buttons = Box(RectTransform::Of(cell.object), "Actions", kActionSize);
    auto& docked = cell.object.Add<DockedButtons>();
    docked.buttons = buttons;
    docked.dock = dock;
    const auto add = [&](const char* name, const Swatch& swatch, const Symbol& symbol, const Words& words) {
        const ButtonParts parts = Popping(PushButton(buttons, name, swatch, symbol, words, kActionSize));
        parts.rect.object.SetActive(false);
        return std::pair<Handle<Button>, Handle<Text>>(parts.button, parts.label);
    };
    cell.buttonPlay = add("PlayWith", kYellow, "play_arrow", Tr("base_Play")).first;
    std::tie(cell.buttonUnlockCoin, cell.buttonUnlockCoinPrice) = add("Buy", kGreen, Art::Coin, "");
    std::tie(cell.buttonUnlockAds, cell.buttonUnlockAdsPrice) = add("UnlockByVideo", kPurple, Art::Video, "");
    std::tie(cell.buttonUnlockStar, cell.buttonUnlockStarPrice) = add("UnlockByStars", kBlue, Art::Star, "");
}

// The item's name once it is owned, and until then its price.
std::string Caption(const ItemData& item) {
    if (item.isUnlocked) return LocalizedManager::Translated(item.name);
    return std::to_string(item.unlockPrice - (item.unlockType == UnlockType::Ads ? item.unlockPay : 0));
}

Art Currency(const ItemData& item) {
    return item.unlockType == UnlockType::Ads    ? Art::Video
           : item.unlockType == UnlockType::Star ? Art::Star
                                                 : Art::Coin;
}

struct CellLook {
    // The room that the grid gives a cell, of which the cell's card takes `card` in the middle, so that the chosen
    // cell can grow without reaching its neighbours.
    Vec2 size;
    Vec2 card;
    Swatch swatch;
    float captionSize;
    int columns, rows;
};

// Until it is filled, which a cell behind a stage gate never is, it shows a locked mystery.
void AuthorCell(ShopCell& cell, const CellLook& look, RectTransform& dock, Text& heading) {
    RectTransform& rect = RectTransform::Of(cell.object).SetSize(look.card).SetPivot(Anchor::kCenter);
    cell.button = rect.object.Add<Button>();
    cell.colorType.lockColor = Color::Hex(0xD9D6EC);
    RectTransform& body = Box(rect, "Body", look.card);
    cell.anim = body.object.Add<Animator>(BeatGraph());

    Image& halo = Skin(Area(body, "Halo", Padding::All(-kHalo)), RoundedSprite(24), kYellow.base);
    halo.object.SetActive(false);
    Image& frame = Skin(Area(body, "Frame"), OutlinedSprite(kSlate.dark, 18));
    Text& mystery = Over(Anchor::kCenter, {0, 2}, Tinted(kSlate.light, Label(body, "?", 64, 80)));
    cell.imageBackGround = Tinted(kClear, Stretched(Padding::All(kOutline), Picture(body, nullptr, {}, "Backdrop")));
    cell.imageBackGround->preserveAspect = false;
    cell.imageMain = Tinted(kClear, Stretched({6, 6, 8, 22}, Picture(body, nullptr, {}, "Portrait")));
    cell.lockObject = Over(Anchor::kTopLeft, {22, -22}, Picture(body, Art::Lock, 40)).object;

    RectTransform& line = Over(Anchor::kBottom, {0, look.captionSize - 4}, Row(body, 2, "Caption"));
    Image& currency = Picture(line, Art::Coin, look.captionSize + 6);
    currency.object.SetActive(false);
    Text& caption = Snug(Label(line, "", look.captionSize, look.card.x - 14));
    cell.noticeObj =
        Over(Anchor::kTopRight, {-10, -10}, Skin(Box(body, "New", Vec2(28)), OutlinedSprite(kRed.base, 13))).object;
    AddActions(cell, dock);

    cell.OnFilled.Subscribe(&cell, [&, swatch = look.swatch] {
        frame.sprite = OutlinedSprite(cell.IsUnlocked() ? swatch.light : kSlate.dark, 18);
        mystery.object.SetActive(false);
        currency.object.SetActive(!cell.IsUnlocked());
        currency.sprite = ArtSprite(Currency(*cell.data), currency.rect.Width());
        caption.SetText(Caption(*cell.data));
    });
    cell.OnHighlighted.Subscribe(&cell, [&](bool selected) {
        halo.object.SetActive(selected);
        if (selected) heading.SetText(LocalizedManager::Translated(cell.data->name));
    });
}

template <class Shop, class Cell>
Shop& BuildShop(RectTransform& popups, const char* name, const Swatch& swatch, const CellLook& look) {
    const Panel panel = FadingPanel(popups, name);
    panel.anim.navigation = UIAnimation::NavigationType::Popup;
    UsableOnlyAtRest(panel.anim);
    auto& shop = panel.rect.object.Add<Shop>();
    shop.anim = panel.anim;
    Named("Preview", Dimmer(panel.rect, kClear));

    shop.backButton =
        At(Anchor::kTopLeft, {kMargin, -kMargin + 4}, IconButton(panel.rect, "Back", kBlue, "arrow_back", 80)).button;
    // Between the back button and the coin counter, with the room that type this large needs on both sides.
    Text& heading = At(Anchor::kTop, {-64, -18}, Label(panel.rect, "", 60, 320));
    const ButtonParts video = At(Anchor::kTopRight, {-kMargin, -112},
                                 PushButton(panel.rect, "FreeCoins", kPurple, Art::Video, "", {196, 80}));
    // Set small and enlarged, because the amount comes with a plus sign of a fixed, small size.
    video.label->SetFontSize(16);
    video.icon->rect.SetSize(Vec2(21));
    video.label->rect.Parent()->transform.SetLocalScale(Vec3(2));
    video.label->object.Get<LayoutElement>()->maxSize.x = 60;
    video.label->outlineWidth = 1.4f;
    video.label->shadowOffset = {0, -1.4f};
    video.label->minFontSize = 10;
    video.label->rect.Parent()->object.Get<HorizontalLayoutGroup>()->spacing = 4;
    shop.coinGetWatchAVideoButton = video.button;
    shop.coinGetWatchAVideoStatus = video.label;

    // The chosen cell grows by a quarter, with its halo: the edge of the list leaves room for that.
    const float rim = look.card.y * (kChosenScale - 1) / 2 + kHalo * kChosenScale + 6;
    const Vec2 gaps = look.size - look.card;
    const float rows = static_cast<float>(look.rows);
    const float height = rows * look.card.y + (rows - 1) * gaps.y + 2 * rim + 2 * kOutline + kLip;
    RectTransform& sheet = Card(panel.rect, {kSheetWidth, height}, swatch).rect;
    // Under what is shown, which stands in the middle of the screen: on a wide screen the sheet keeps to its right,
    // with its buttons clear of the coin button above.
    FollowShape(sheet, [&sheet](bool wide) {
        At(wide ? Anchor::kBottomRight : Anchor::kBottom, {wide ? -2 * kMargin : 0, kBannerRoom + 12}, sheet);
    });
    const ListParts list = ScrollGrid(sheet, "Items", {}, look.columns, look.card, 0);
    auto& grid = *list.content.object.Get<GridLayoutGroup>();
    grid.spacing = gaps;
    grid.padding.top = grid.padding.bottom = rim;
    list.rect.Stretch({kOutline, kOutline, kOutline, kOutline + kLip});
    shop.contentRect = list.content;
    RectTransform& dock = Over(Anchor::kTop, {0, kActionSize.y / 2 + 12}, Box(sheet, "Dock", kActionSize));
    shop.item = Template(
        "Cell", [look, &dock, &heading](SceneObject& root) { AuthorCell(root.Add<Cell>(), look, dock, heading); });
    return shop;
}

}  // namespace

PopupCharacter& BuildCharacterShop(RectTransform& popups) {
    const CellLook cell{
        .size = {160, 144}, .card = {134, 124}, .swatch = kOrange, .captionSize = 24, .columns = 4, .rows = 3};
    auto& shop = BuildShop<PopupCharacter, CharacterUI>(popups, "PopupCharacter", kPaper, cell);
    shop.transform.Find("Preview")->object.Add<CharacterUIEvent>();
    return shop;
}

PopupTheme& BuildThemeShop(RectTransform& popups) {
    const CellLook cell{
        .size = {210, 156}, .card = {186, 140}, .swatch = kBlue, .captionSize = 30, .columns = 3, .rows = 2};
    return BuildShop<PopupTheme, ThemeUI>(popups, "PopupTheme", kPaper, cell);
}

PopupInApp& BuildCoinOffer(RectTransform& popups) {
    const Dialog dialog = Popup(popups, "PopupInApp", Tr("base_NeedCoins"), kOrange);
    auto& offer = dialog.root.Add<PopupInApp>();
    offer.anim = dialog.anim;
    CloseButton(dialog.rect, "Close").button.onClick.Subscribe(&offer, &PopupInApp::Hide);

    RectTransform& heap = Box(dialog.rect, "Heap", {400, 230});
    Sunburst(heap, 300, kYellow.base);
    for (const Vec2& place : {Vec2(-78, -26), Vec2(78, -26)})
        Over(Anchor::kCenter, place, Picture(heap, Art::Coin, 116));
    Bobbing(Over(Anchor::kCenter, {}, Picture(heap, Art::Coin, 164)), 5);
    RectTransform& amount = Row(dialog.rect, 0);
    Tinted(kYellow.light, Snug(Label(amount, "+", 76, 60)));
    offer.watchVideoGetCoinText = Tinted(kYellow.light, Snug(Label(amount, "", 76, 420)));
    Paragraph(dialog.rect, Tr("base_NeedCoinsText"));

    const ButtonParts watch =
        PushButton(dialog.rect, "WatchForCoins", kPurple, Art::Video, Tr("base_Watch"), kWideButtonSize);
    offer.watchVideoGetCoinTransform = watch.rect.transform;
    watch.button.onClick.Subscribe(&offer,
                                   [&offer] { offer.WatchVideoToGetCoins(offer.watchVideoGetCoinTransform.Get()); });
    return offer;
}

}  // namespace kb
