#pragma once

#include "screens/shops/shop_popup.h"

namespace kb {

// The arena shop. The arena behind it is the preview, and the game state stays as it is.
class PopupTheme : public ShopPopup<PopupTheme, ThemeData> {
public:
    std::string coinGetPlacementName = "get_coin";
    int coinGetWatchAVideo = 35;

    static void Show(Item Character = {}, Action onStart = {}, Action onCompleted = {}, Action onHide = {});
    // Without a callback the home screen comes back.
    static void Hide(Action onCompleted = {});

    void BeforeFirstFrame() override;
    void WhenEnabled() override;

private:
    std::shared_ptr<ItemDatas<ThemeData>> datas() const override;
    int CoinsForVideo() const override { return coinGetWatchAVideo; }
    void WatchVideoForCoins();
};

class ThemeUI : public ShopCell {
public:
    ThemeUI() : ShopCell(0.85f) {}

private:
    void ShowPictures() override;
    void MakeCurrent() override;
    void CloseShop(Action onCompleted) override { PopupTheme::Hide(std::move(onCompleted)); }
    void RefuseForCoins() override;
};

}  // namespace kb
