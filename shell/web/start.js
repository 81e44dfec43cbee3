// Included at the top of each program's script. The program's main runs in a task of its own,
// after the task that instantiates its module, instead of in the same one: on a slow CPU two
// shorter tasks keep taps and keys waiting less while the page starts.
Module['noInitialRun'] = true;
Module['onRuntimeInitialized'] = () => {
  setTimeout(() => Module['callMain'](Module['arguments'] || []));
};
