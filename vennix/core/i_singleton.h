// The one operation every framework singleton offers: called once on a fresh instance.
#pragma once

namespace vennix {

class ISingleton {
 public:
  virtual ~ISingleton() = default;
  virtual void OnSingletonInit() = 0;
};

}  // namespace vennix
