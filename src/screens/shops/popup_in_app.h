#pragma once

#include "ui/popup_base.h"

namespace kb {

// Offers the coins of one video to a player who is short of them.
class PopupInApp : public PopupBase<PopupInApp> {
public:
    Handle<Transform> watchVideoGetCoinTransform;
    Handle<Text> watchVideoGetCoinText;

    void Show();
    void Hide() { AnimHide(); }
    // The coins fly from `from`.
    void WatchVideoToGetCoins(Transform* from);

    void InitData() override;
    void FillData() override {}
    void ResetData() override {}
};

}  // namespace kb
