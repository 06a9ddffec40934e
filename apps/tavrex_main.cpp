// tavrex: the magazine's text viewer.
int main() { return 0; }
