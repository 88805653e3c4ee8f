#include "platform/device/Notifications.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace platform {

void Notifications::RegisterChannel(const NotificationChannel& channel) {
  if (channel.id.empty()) {
    Debug::LogError("Notifications: a channel needs an id; '" + channel.name + "' not registered");
    return;
  }
  for (auto& c : channels_)
    if (c.id == channel.id) {
      c = channel;
      return;
    }
  channels_.push_back(channel);
}

// The pointer goes into channels_, so registering another channel can invalidate it.
const NotificationChannel* Notifications::FindChannel(const std::string& id) const {
  for (auto& c : channels_)
    if (c.id == id) return &c;
  return nullptr;
}

int Notifications::Send(const LocalNotification& notification, const std::string& channelId) {
  if (!FindChannel(channelId)) {
    Debug::LogError("Notifications: no channel '" + channelId + "'; \"" + notification.title + "\" not scheduled");
    return -1;
  }
  // Ids start at 1 and a refused send uses none up, so -1 can't be mistaken for an early id.
  ScheduledNotification s{nextId_++, channelId, notification, false};
  schedule_.push_back(s);
  Debug::Log("Notifications: scheduled \"" + notification.title + "\" on " + channelId + " at local tick " +
             std::to_string(notification.fireTimeTicks));
  return s.id;
}

void Notifications::Cancel(int id) {
  std::erase_if(schedule_, [id](const ScheduledNotification& s) { return s.id == id; });
}

void Notifications::CancelAll() { schedule_.clear(); }

std::vector<ScheduledNotification> Notifications::Pending() const {
  std::vector<ScheduledNotification> out;
  for (auto& s : schedule_)
    if (!s.delivered) out.push_back(s);
  return out;
}

void Notifications::DeliverDue(int64_t localNowTicks) {
  std::vector<size_t> due;
  for (size_t i = 0; i < schedule_.size(); ++i)
    if (!schedule_[i].delivered && schedule_[i].notification.fireTimeTicks <= localNowTicks) due.push_back(i);
  // Stable, so equal times keep send order: fire times 30, 10, 10 come out as second, third,
  // first.
  std::stable_sort(due.begin(), due.end(), [&](size_t a, size_t b) {
    return schedule_[a].notification.fireTimeTicks < schedule_[b].notification.fireTimeTicks;
  });
  // Copies, marked first: the presenter may send or cancel notifications.
  std::vector<ScheduledNotification> announce;
  for (size_t i : due) {
    schedule_[i].delivered = true;
    announce.push_back(schedule_[i]);
  }
  // Works on the copies alone: an entry the presenter cancels midway is still announced, and one
  // it sends waits for the next call even if already due.
  for (const ScheduledNotification& s : announce) {
    Debug::Log("notification: " + s.notification.title + " | " + s.notification.text);
    if (presenter_) presenter_(s);
  }
}

void Notifications::AfterUpdate() {
  if (schedule_.empty()) return;
  if (Engine* e = Engine::TryGet()) DeliverDue(e->wallNow().LocalTicks());
}

}  // namespace platform
