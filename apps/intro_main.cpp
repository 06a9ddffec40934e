// intro: the magazine disk's start program.
int main() { return 0; }
