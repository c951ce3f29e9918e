// The game's entry point. The window and the house come with the engine.
int main() { return 0; }
