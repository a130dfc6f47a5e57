// The page's worker: Generate runs here, so the page never freezes. It is handed the module's
// factory and answers {id, request} with "stage" and "candidate" messages, then "done" or
// "failed".
function terrivoxWorkerMain(factory) {
  const ready = factory();
  self.onmessage = async (event) => {
    const { id, request } = event.data;
    try {
      const module = await ready;
      let caption = null;
      let value = -1;
      const result = module.generate({
        ...request,
        // Only changes are posted: a run reports far more often than a bar can show.
        onStage: (c, v) => {
          if (c === caption && v === value) return;
          caption = c;
          value = v;
          self.postMessage({ id, kind: "stage", caption: c, value: v });
        },
        onCandidate: (number, of) => self.postMessage({ id, kind: "candidate", number, of }),
      });
      self.postMessage({ id, kind: "done", result });
    } catch (error) {
      self.postMessage({ id, kind: "failed", message: String((error && error.message) || error) });
    }
  };
}
