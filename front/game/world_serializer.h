#pragma once
// The world record read and written as a save graph, installed for the
// floors' world record by the start-up wiring.
namespace game {

void installWorldSerializer();

}  // namespace game
