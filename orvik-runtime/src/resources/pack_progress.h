// The progress sink of a pack installation.
#pragma once

#include "resources/models.h"

namespace orvik_runtime::resources::pack_progress {

// Receives the reports of one installation, synchronously on the installing
// thread. The installer never keeps the sink beyond the installation.
class PackProgress {
 public:
  virtual ~PackProgress() = default;
  virtual void on_status(models::ResourcePackStatus status) = 0;
};

// A sink that drops every report.
class NoPackProgress final : public PackProgress {
 public:
  void on_status(models::ResourcePackStatus) override {}
};

}  // namespace orvik_runtime::resources::pack_progress
