#pragma once

#include <memory>

#include "ui/popup_base.h"

namespace kb {

struct Sprite;
class Toggle;
class UserData;

// One flag of the picker. Its object is named by the country code.
class FlagUI : public Component {
public:
    using SelectDelegate = Event<Handle<FlagUI>>;

    Handle<Image> flag;
    Handle<Toggle> toggle;
    std::shared_ptr<Sprite> data;
    SelectDelegate OnSelected;
    Event<> OnFilled;

    bool isSelected() const;
    void FillData();
    void Selected(Toggle& isSelect);
};

// The flag picker.
class PopupFlag : public PopupBase<PopupFlag> {
public:
    Handle<FlagUI> currentUI;
    std::vector<Handle<FlagUI>> objList;

    static const std::vector<std::shared_ptr<Sprite>>& datas();
    static std::shared_ptr<UserData> user();

    static void Show();
    // Also sets the state Idle.
    void Hide();
    static void Hide(Action onCompleted);
    void OnSelected(Handle<FlagUI> obj);
    void UpdatePreview();

    void InitData() override;
    void FillData() override {}
    void ResetData() override {}

    void BeforeFirstFrame() override;

private:
    void AddCell(const std::shared_ptr<Sprite>& flag);
};

}  // namespace kb
