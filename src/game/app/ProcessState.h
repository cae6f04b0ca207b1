#pragma once
// The game's process-wide state in one place: the player's data, the root's settings and
// singletons, the chosen game mode and room name, the guard keys, the counters, the time server's state, the weapon table and the
// bindings to the save and the text files, all put back as a new process finds them. Tests call
// it to start, and to leave, as a new process would.
//
//   game::ResetProcessState();   // as a new process would find everything
//
// Weak handles kept in statics (the audio and layer singletons, the nod marker, the blinking
// characters) are left alone: they test false once their scene is gone.
namespace game {

void ResetProcessState();

}  // namespace game
