#pragma once

// The vocabulary that screens are written in. Each function adds a child to `parent` and returns the part that game
// code holds; every such part has a `rect`. Things come centred and at a sensible size; move them with At, or put
// them in a Row or a Column. Build under an inactive root.
//
//     Dialog box = Popup(popups, "PopupGift", Tr("base_Gift"));
//     Picture(box.rect, Art::Gift, 200);
//     Paragraph(box.rect, Tr("base_GiftText"));
//     popup.claim = PushButton(box.rect, "Claim", kGreen, "check", Tr("base_Claim")).button;

#include "content/look/controls.h"
#include "content/look/labels.h"
#include "content/look/motion.h"
#include "content/look/panels.h"
