#pragma once
// Local notifications: channels, and notifications scheduled for a moment of the local wall
// clock. The service is an engine system (engine.System<Notifications>()): it keeps the schedule
// and, after each frame's updates, announces every notification whose moment has come, once, in
// fire-time order: a log line "notification: <title> | <text>" and the presenter (the terminal
// front end shows it). Nothing is stored across runs.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Engine.h"

namespace platform {

enum class NotificationImportance { None, Low, Default, High };

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  NotificationImportance importance = NotificationImportance::Default;
};

struct LocalNotification {
  std::string title;
  std::string text;
  int64_t fireTimeTicks = 0;  // local wall-clock ticks (WallClock::LocalNowTicks)
  std::string smallIcon;
  std::string largeIcon;
};

struct ScheduledNotification {
  int id = 0;
  std::string channelId;
  LocalNotification notification;
  bool delivered = false;
};

class Notifications : public EngineSystem {
 public:
  // Registering an id again replaces that channel.
  void RegisterChannel(const NotificationChannel& channel);
  const NotificationChannel* FindChannel(const std::string& id) const;
  const std::vector<NotificationChannel>& Channels() const { return channels_; }

  // Schedules on a registered channel and returns the notification's id; an unknown channel
  // logs a line and returns -1 (nothing is scheduled).
  int Send(const LocalNotification& notification, const std::string& channelId);
  void Cancel(int id);
  void CancelAll();
  // Every notification sent and not cancelled, delivered ones included, in send order.
  const std::vector<ScheduledNotification>& Schedule() const { return schedule_; }
  std::vector<ScheduledNotification> Pending() const;

  // Announces what is due at `localNowTicks`; the engine calls it after each frame's updates.
  void DeliverDue(int64_t localNowTicks);
  void AfterUpdate() override;

  void SetPresenter(std::function<void(const ScheduledNotification&)> presenter) { presenter_ = std::move(presenter); }

 private:
  std::vector<NotificationChannel> channels_;
  std::vector<ScheduledNotification> schedule_;
  std::function<void(const ScheduledNotification&)> presenter_;
  int nextId_ = 1;
};

}  // namespace platform
