#pragma once

namespace kb {

// The managers of adverts, analytics, remote settings, notifications and game services.
// Build them ahead of GameStateManager: its pause hook marks the game busy, and a busy game schedules no reminders.
// The interface finds AdsManager and GPGSManager with Scene::Find to wire its own rectangles, buttons and labels.
void BuildServices();

}  // namespace kb
