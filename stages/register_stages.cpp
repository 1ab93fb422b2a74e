// Registration list of the stages folder's script classes.
#include "stages/register_stages.h"

#include "engine/reflect/class_registry.h"
#include "stages/stage/later_stages.h"
#include "stages/stage/split_hidden.h"
#include "stages/stage/stage1.h"
#include "stages/stage/stage2.h"
#include "stages/stage/stage3.h"
#include "stages/stage/stage4.h"
#include "stages/stage/stage5.h"
#include "stages/stage/stage_query.h"
#include "stages/stage/start_blocker.h"

namespace game {

void register_stages_classes(eng::ClassRegistry& registry) {
  registry.add<Stage_query>();
  registry.add<Stage1>();
  registry.add<Stage2>();
  registry.add<Stage3>();
  registry.add<Stage4>();
  registry.add<Stage5>();
  registry.add<Stage6>();
  registry.add<Stage7>();
  registry.add<Stage8>();
  registry.add<Stage9>();
  registry.add<Stage10>();
  registry.add<Stage11>();
  registry.add<Stage12>();
  registry.add<Stage13>();
  registry.add<StartBlocker>();
  registry.add<SplitHidden>();
}

}  // namespace game
