#pragma once

#include <memory>

#include "data/item_extend.h"
#include "data/item_obj.h"
#include "services/ad_types.h"

namespace kb {

class Animator;
enum class ItemAction;

// One item of a shop: its picture, its price, and the buttons that unlock it or play with it.
class ShopCell : public ItemObj<ShopCell> {
public:
    Handle<Animator> anim;
    Handle<SceneObject> lockObject;
    std::shared_ptr<ItemData> data;
    ItemUnlockTypeColor colorType;
    // After a fill, for what else the layout shows of the item.
    Event<> OnFilled;
    Event<bool> OnHighlighted;

    // Only the highlight. The record's own flag is the player's saved choice, which a preview must not disturb.
    bool IsSelected() const { return selected; }
    void SetIsSelected(bool value);
    bool IsUnlocked() const { return data->isUnlocked; }
    void SetIsUnlocked(bool value);
    Color mainColor() const { return ItemExtend::GetColorByCanUnlock(*data, colorType); }

    void FillData(bool showButtons) override;
    void ShowButton(bool value);
    void Sugeesstion(bool value);

    void UnlockByCoins();
    void UnlockByVideo();
    void UnlockByStars();
    void Play();

    void BeforeFirstFrame() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

protected:
    explicit ShopCell(float restingScale) : restingScale(restingScale) {}

    virtual void ShowPictures() = 0;
    virtual void MakeCurrent() = 0;
    virtual void CloseShop(Action onCompleted) = 0;
    virtual void RefuseForCoins() = 0;
    virtual void Report(ItemAction /*action*/) {}

private:
    void ShowPrice();
    void Unlock();
    void OnVideoEnded(AdEvent result);
    void OnBeat();

    float restingScale;
    bool selected = false;
};

}  // namespace kb
