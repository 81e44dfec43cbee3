// Included at the top of each program's script. The program starts in three tasks instead of
// one: the module's instantiation; its runtime's start (the constructors of its globals); its
// main. On a slow CPU shorter tasks keep taps and keys waiting less while the page starts.
Module['preRun'] = [() => {
  addRunDependency('kazcalc-start');
  setTimeout(() => removeRunDependency('kazcalc-start'));
}];
Module['noInitialRun'] = true;
// The programs take no arguments. (Module.arguments is not to be read once the runtime runs.)
Module['onRuntimeInitialized'] = () => {
  setTimeout(() => Module['callMain']([]));
};
