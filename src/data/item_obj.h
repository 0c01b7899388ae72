#pragma once

#include "engine/core/scene_object.h"

namespace kb {

class Button;
class Canvas;
class Image;
class Text;

// The widgets of a shop cell. Derive from ItemObj, not from this.
class ItemCell : public Component {
public:
    Handle<Canvas> canvas;
    Handle<Image> imageMain;
    Handle<Image> imageBackGround;
    Handle<Text> index;
    Handle<Button> button;  // Selects the cell.
    Handle<Button> buttonPlay;
    Handle<Button> buttonUnlockCoin;
    Handle<Text> buttonUnlockCoinPrice;
    Handle<Button> buttonUnlockAds;
    Handle<Text> buttonUnlockAdsPrice;
    Handle<Button> buttonUnlockStar;
    Handle<Text> buttonUnlockStarPrice;
    Handle<SceneObject> noticeObj;  // Flags a new item.

    void WhenCreated() override;
    virtual void FillData(bool showButtons) = 0;

private:
    virtual void RaiseSelected() = 0;
};

// The base of a shop cell; T is the subclass.
template <class T>
class ItemObj : public ItemCell {
public:
    Event<Handle<T>> OnSelected;

private:
    void RaiseSelected() final { OnSelected.Raise(static_cast<T*>(this)); }
};

// The plainest cell.
class ItemUI : public ItemObj<ItemUI> {
public:
    void FillData(bool showButtons) override;
};

}  // namespace kb
