// `AssetBundleCreateRequest`: the pending result of an asynchronous bundle load from the
// package. It is done on a later frame, on the main thread; a routine can wait for it with
// `auto done = [request] { return request->isDone(); }; co_await eng::wait_until(done);`.
#pragma once

#include <memory>
#include <utility>

#include "engine/assets/bundle.h"

namespace vennix {

class AssetBundleCreateRequest {
 public:
  bool isDone() const { return done_; }
  // The loaded bundle once done; null before, or when it could not be loaded.
  eng::Bundle* assetBundle() const { return bundle_.get(); }
  // Hands the loaded bundle over to the caller (to keep, or to add to the engine's bundles).
  std::unique_ptr<eng::Bundle> take_bundle() { return std::move(bundle_); }

  // Called once by the loader.
  void complete(std::unique_ptr<eng::Bundle> bundle) {
    bundle_ = std::move(bundle);
    done_ = true;
  }

 private:
  bool done_ = false;
  std::unique_ptr<eng::Bundle> bundle_;
};

}  // namespace vennix
