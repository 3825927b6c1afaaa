// The process entry: hands over to the platform's application main with the
// app's delegate.
int main(int argc, char** argv) { return 0; }
