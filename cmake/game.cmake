# The six game subsystems. The publisher framework and the anti-addiction kit stand on the engine
# alone and build apart; the stage runtime, the stage and area scripts and the front end call each
# other both ways and build together. `game` joins them all.

tivu_sources(vennix_sources vennix)
add_library(game_vennix OBJECT ${vennix_sources})
target_link_libraries(game_vennix PUBLIC engine ZLIB::ZLIB OpenSSL::Crypto)
tivu_warnings(game_vennix)
tivu_pch(game_vennix)

tivu_sources(antiaddiction_sources antiaddiction)
add_library(game_antiaddiction OBJECT ${antiaddiction_sources})
target_link_libraries(game_antiaddiction PUBLIC engine game_vennix OpenSSL::Crypto)
tivu_warnings(game_antiaddiction)
tivu_pch(game_antiaddiction)

tivu_sources(game_main_sources runtime stages areas frontend)
add_library(game_main OBJECT ${game_main_sources})
target_link_libraries(game_main PUBLIC engine game_vennix game_antiaddiction SQLite::SQLite3)
tivu_warnings(game_main)
tivu_pch(game_main)

add_library(game STATIC $<TARGET_OBJECTS:game_vennix> $<TARGET_OBJECTS:game_antiaddiction>
  $<TARGET_OBJECTS:game_main>)
target_link_libraries(game PUBLIC engine SQLite::SQLite3 ZLIB::ZLIB OpenSSL::Crypto)
