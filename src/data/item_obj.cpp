/*
 * Hides the new-item flag at creation and routes button clicks to the subclass's RaiseSelected,
 * where a button exists.
 */
#include "data/item_obj.h"

#include "engine/canvas/button.h"
#include "engine/core/log.h"

namespace kb {

void ItemCell::WhenCreated() {
    if (noticeObj) noticeObj->SetActive(false);
    if (button) button->onClick.Subscribe(this, &ItemCell::RaiseSelected);
}

void ItemUI::FillData(bool /*showButtons*/) { Log::Info("FillData"); }

}  // namespace kb
